// The checks on addresses and the default opener, which hands on to the
// desktop services (browser through xdg-open, mail through the mail hand-off).
#include "ui/url_opener.h"

#include "core/message_sink.h"
#include "platform/codec.h"
#include "ui/desktop_open.h"
#include "ui/mail.h"

namespace ui {
namespace {

class DesktopOpener : public IUrlOpener {
 public:
  bool OpenUrl(const std::string& url) override { return ::ShowInBrowser(url) == 1; }
  // The leading :: is needed: a plain MailTo would find this member and call itself without end.
  bool MailTo(const std::string& addresses) override { return ::MailTo(addresses) == 1; }
};

// Not owned; null means the desktop opener is used.
IUrlOpener* g_opener = nullptr;

// The bytes are taken as unsigned; as signed char, those from 0x80 up would be negative and count
// as blanks.
bool HasControlOrBlank(std::string_view s) {
  for (unsigned char c : s)
    if (c <= 0x20 || c == 0x7F) return true;
  return false;
}

bool StartsNoCase(std::string_view s, std::string_view prefix) {
  return s.size() > prefix.size() && plat::EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

}  // namespace

// The opener must outlive its use here; null brings the desktop opener back.
void SetUrlOpener(IUrlOpener* opener) { g_opener = opener; }

IUrlOpener& UrlOpener() {
  static DesktopOpener desktop;
  return g_opener ? *g_opener : desktop;
}

bool IsOpenableUrl(std::string_view url) {
  if (HasControlOrBlank(url)) return false;
  return StartsNoCase(url, "http://") || StartsNoCase(url, "https://") || StartsNoCase(url, "mailto:");
}

// Unlike in a URL, blanks are allowed between addresses; control characters are not.
bool IsMailAddressList(std::string_view addresses) {
  if (addresses.empty() || addresses.front() == '-') return false;
  for (unsigned char c : addresses)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

// False has two meanings: a refused address fails silently, while a failed opener has already been
// reported to the user.
bool OpenUrlInBrowser(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  if (UrlOpener().OpenUrl(std::string(url))) return true;
  ShowStandardMessage(
      "Der Webbrowser wurde nicht gefunden. Die Funktion kann nur ausgef\xC3\xBChrt werden, wenn auf dem Desktop "
      "ein Webbrowser eingerichtet ist.",
      plat::kMbOk);
  return false;
}

bool MailTo(std::string_view addresses) {
  if (!IsMailAddressList(addresses)) return false;
  return UrlOpener().MailTo(std::string(addresses));
}

}  // namespace ui
