// The library's message sink: the standard message box on the UI thread.
#include "dialogs/kontowerk_message_sink.h"

#include "platform/ui/app.h"
#include "platform/ui/main_window.h"
#include "platform/ui/std_dialogs.h"

int CKontowerkMessageSink::Show(const std::string& text, unsigned flags) {
  int result = 0;
  plat::ui::RunOnUiThread(
      [&] { result = plat::ui::MessageBox(plat::ui::CurrentMainWindow(), text, "kontowerk", flags); });
  return result;
}
