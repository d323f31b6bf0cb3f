// The shell's ports and their defaults.
#include "app/shell_ports.h"

#include "app/password_dlgs.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "ui/desktop_message_box.h"

namespace {

// Sends messages, the password prompt and the quit request to a port if one is set, otherwise to
// the built-in default. The port is looked up at each call, so a replacement takes effect at once.
ShellPorts& Ports() {
  static ShellPorts ports;
  return ports;
}

}  // namespace

// The whole struct is replaced, so a member left empty returns to its default even if an earlier
// call had set it.
void SetShellPorts(ShellPorts ports) { Ports() = std::move(ports); }

std::string ShellText(int string_id, const std::string& arg) {
  std::string text = RechnungModule().LoadString(string_id);
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, arg);
  return text;
}

int ShellMessage(int string_id, unsigned flags, const std::string& arg) {
  return ShellTextMessage(ShellText(string_id, arg), flags);
}

int ShellTextMessage(const std::string& text, unsigned flags) {
  return Ports().message ? Ports().message(text, flags) : HtmlMessageBox(text, flags);
}

bool ShellAskPassword(plat::ui::Window* parent) {
  if (Ports().ask_password) return Ports().ask_password(parent);
  CPinDlg dlg(parent);
  return dlg.DoModal() == plat::kIdOk;
}

void ShellQuit() {
  if (Ports().quit) Ports().quit();
  else plat::ui::QuitApplication(0);
}
