// The opener that links of the UI kit use once the application has installed it.
#include "ui/desktop_open.h"
#include "ui/mail.h"
#include "ui/url_opener.h"

namespace ui {
namespace {

class DesktopUrlOpener : public IUrlOpener {
 public:
  bool OpenUrl(const std::string& url) override { return ShowInBrowser(url) == 1; }
  bool MailTo(const std::string& addresses) override { return ::MailTo(addresses) == 1; }
};

}  // namespace

void InstallDesktopUrlOpener() {
  static DesktopUrlOpener opener;
  SetUrlOpener(&opener);
}

}  // namespace ui
