// Opening web addresses and new mails from links in rich text. The default
// opener hands on to the desktop services (ShowInBrowser, MailTo); tests
// install their own. Only http(s) and mailto addresses are ever handed on,
// each as one argument.
#pragma once

#include <string>
#include <string_view>

namespace ui {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Opens a checked http(s) or mailto address; false when nothing could be started.
  virtual bool OpenUrl(const std::string& url) = 0;
  // A new mail to the addresses (separated by ";"); false when nothing could be started.
  virtual bool MailTo(const std::string& addresses) = 0;
};

// nullptr restores the default opener.
void SetUrlOpener(IUrlOpener* opener);
IUrlOpener& UrlOpener();

// An address that may be opened: "http://", "https://" or "mailto:" (without
// regard to case) followed by something, no control characters, no blanks.
bool IsOpenableUrl(std::string_view url);
// A mail address list that may be handed on: not empty, no leading "-", no
// control characters.
bool IsMailAddressList(std::string_view addresses);

// Opens the address in the web browser; addresses of other kinds are refused
// (false). A browser that cannot be started is reported to the user.
bool OpenUrlInBrowser(std::string_view url);
// Starts a new mail to the addresses; false when refused or not started.
bool MailTo(std::string_view addresses);

}  // namespace ui
