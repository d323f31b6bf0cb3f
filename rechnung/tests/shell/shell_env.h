// Test support of the shell tests: a fresh program folder per test program,
// settings reset per test, the shell's ports answered by the test, a fixed day.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell_ports.h"
#include "platform/clock.h"
#include "platform/ui/window.h"

namespace shelltest {

// Records every message and password prompt; answers with the set results.
struct ShellRecorder {
  ShellRecorder();
  ~ShellRecorder();
  std::vector<std::string> messages;
  int message_answer = 1;
  int prompts = 0;
  bool password_answer = true;
  int quits = 0;
};

// Removes "data.ini" and fixes today at the given day.
void ResetSettings(int day = 15, int month = 6, int year = 2026);
void WriteSetting(const std::string& key, const std::string& value);
// Whether a recorded message begins with the string's text up to its first "%s".
bool IsMessage(const std::string& text, int string_id);

// A window that counts the commands it gets (the command window of the views).
class CommandRecorder : public plat::ui::CustomWindow {
 public:
  bool OnCommand(int id) override {
    commands.push_back(id);
    return true;
  }
  std::vector<int> commands;
};

// Saves the window's picture under the build folder's shell-screens; returns its path.
std::string SaveScreenshot(const plat::ui::Window& window, const std::string& name);

}  // namespace shelltest
