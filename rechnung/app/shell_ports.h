// How the program's shell reaches the user: rich-text messages by string id
// (a "%s" in the text is filled with the argument) and the password prompt.
// The defaults go through the message-box library and the password dialog;
// tests replace them.
#pragma once

#include <functional>
#include <string>

namespace plat::ui {
class Window;
}

struct ShellPorts {
  // Shows the message text with the message-box flags; returns the pressed button.
  std::function<int(const std::string& text, unsigned flags)> message;
  // Runs the password prompt over the window; true when it ended with OK.
  std::function<bool(plat::ui::Window* parent)> ask_password;
  // Ends the event loop (the program then ends).
  std::function<void()> quit;
};
// Replaces the ports; empty members keep their defaults.
void SetShellPorts(ShellPorts ports);

// The string's text with "%s" replaced by the argument (the first only).
std::string ShellText(int string_id, const std::string& arg = {});
int ShellMessage(int string_id, unsigned flags, const std::string& arg = {});
// A markup text of the program's own that no string resource holds.
int ShellTextMessage(const std::string& text, unsigned flags);
bool ShellAskPassword(plat::ui::Window* parent);
void ShellQuit();
