// The shell tests' program folder, toolkit application and helpers.
#include "shell_env.h"

#include <filesystem>

#include "core/data_path.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "platform/ui/app.h"
#include "platform/ui/image.h"
#include "platform/ui/snapshot.h"
#include "ui_program_folder.h"

namespace shelltest {
namespace {

// Prepares the surroundings of the shell tests: a program folder, shell ports that record instead
// of showing windows, and a known state of settings and clock. The folder is registered by this
// static initialiser before the tests run; the pointer itself is not read.
[[maybe_unused]] ::testing::Environment* const kFolder = testenv::AddUiProgramFolder(
    "shell-", "rechnung_shell_tests", {.program_module = true, .own_registry = true});

}  // namespace

// The ports capture this recorder's address, so it must not move while they are set. The
// destructor puts empty ports in place, also when another recorder was made in between.
ShellRecorder::ShellRecorder() {
  SetShellPorts({[this](const std::string& text, unsigned) {
                   messages.push_back(text);
                   return message_answer;
                 },
                 [this](plat::ui::Window*) {
                   ++prompts;
                   return password_answer;
                 },
                 [this] { ++quits; }});
}

ShellRecorder::~ShellRecorder() { SetShellPorts({}); }

void ResetSettings(int day, int month, int year) {
  std::error_code ec;
  // With the error code a missing file does not throw.
  std::filesystem::remove(GetDataPath("data.ini"), ec);
  const plat::LocalTime fixed{year, month, day, 10, 0, 0, 0};
  plat::SetFixedTime(&fixed);
  GetMwstSatz(1, 1);
  AdminFlag(0);
}

void WriteSetting(const std::string& key, const std::string& value) {
  CRechnungSettings().WriteString(key, value);
  GetMwstSatz(1, 1);
}

bool IsMessage(const std::string& text, int string_id) {
  // For "Datei %s fehlt" only "Datei " is compared; without "%s" the whole string is. An empty
  // string would begin every text, so it is refused first.
  const std::string s = RechnungModule().LoadString(string_id);
  return !s.empty() && text.rfind(s.substr(0, s.find("%s")), 0) == 0;
}

std::string SaveScreenshot(const plat::ui::Window& window, const std::string& name) {
  std::filesystem::create_directories(SHELL_SCREENS_DIR);
  const std::string path = std::string(SHELL_SCREENS_DIR) + "/" + name;
  plat::ui::Snapshot(window).SavePng(path);
  return path;
}

}  // namespace shelltest
