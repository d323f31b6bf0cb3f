// The library's rich-text message box and its replaceable answerer.
#include "dialogs/bank_message.h"

#include <mutex>

#include "res/kontowerk_module.h"
#include "ui/desktop_message_box.h"

namespace {

// Sends the library's messages to an installed function or, without one, to HtmlMessageBox; the
// mutex guards that function.
std::mutex g_mutex;
BankMessageFn g_fn;

}  // namespace

int BankMessage(const std::string& text, unsigned flags) {
  BankMessageFn fn;
  {
    // Only the copy is made under the lock, so an answerer may itself show a message or install
    // another.
    std::lock_guard<std::mutex> lock(g_mutex);
    fn = g_fn;
  }
  return fn ? fn(text, flags) : HtmlMessageBox(text, flags);
}

int BankMessageId(int id, unsigned flags) { return BankMessage(KontowerkString(id), flags); }

void SetBankMessageFn(BankMessageFn fn) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_fn = std::move(fn);
}
