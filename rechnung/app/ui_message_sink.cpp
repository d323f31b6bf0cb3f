// Plain messages on the UI thread.
#include "app/ui_message_sink.h"

#include "platform/ui/app.h"
#include "platform/ui/std_dialogs.h"
#include "views/command_window.h"

// Shows the message box on the UI thread and passes the pressed button back through a local
// captured by reference, so RunOnUiThread must not return before the box is closed.
int CUiMessageSink::Show(const std::string& text, unsigned flags) {
  int result = 0;
  plat::ui::RunOnUiThread(
      [&] { result = plat::ui::MessageBox(views::CommandWindow(), text, "Rechnungsprogramm", flags); });
  return result;
}
