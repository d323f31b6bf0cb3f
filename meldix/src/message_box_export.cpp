// The library's one export: shows the message dialog and returns the pressed button.
#include "meldix/html_message_box.h"
#include "meldix_module.h"
#include "platform/ui/main_window.h"
#include "message_box_dlg.h"
#include "platform/msgbox_flags.h"
#include "ui/theme.h"

// Shows the dialog modally over the current main window and returns only once it is closed. The
// resource module is set before the dialog is built, null text or picture becomes an empty string,
// and a result of 0 or less becomes Cancel.
extern "C" __attribute__((visibility("default"))) int Meldix_HtmlMessageBox(const char* text, unsigned flags,
                                                                            std::uint32_t background,
                                                                            const char* picture) {
  ui::SetResourceModule(&meldix::MeldixModule());
  CMessageBoxDlg dlg(plat::ui::CurrentMainWindow());
  dlg.SetBackground(background, picture ? picture : "");
  dlg.SetMessage(text ? text : "", flags);
  const int result = dlg.DoModal();
  return result > 0 ? result : plat::kIdCancel;
}
