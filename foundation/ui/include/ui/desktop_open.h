// Opening the manual, a file or an address in the desktop's programs. Every
// start passes one argument to xdg-open, never through a shell; an argument
// beginning with "-" is refused. All return 1 when the program was started, else 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// Starts a program with its arguments; the default is plat::StartProcess.
using DesktopStarter = std::function<bool(const std::string& program, const std::vector<std::string>& args)>;
// For tests; an empty function restores the default.
void SetDesktopStarter(DesktopStarter starter);

}  // namespace ui

// The manual "handbuch/index.htm" in the program folder.
int OpenManual();
// An http(s) or mailto address, or a file (made absolute), in the web browser.
int ShowInBrowser(const std::string& target);
// A text file in the desktop's text viewer.
int ShowInNotepad(const std::string& file);
