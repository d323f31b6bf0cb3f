// Runs the machine-user tests in the installed program folder that
// RECHNUNG_PROGRAMMORDNER names, with the toolkit application: the probe lies
// there and is started by its path from the user's home, and takes the folder
// as the program does at its start. Without the variable in a fresh folder,
// where they skip.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/data_path.h"
#include "ui_program_folder.h"

namespace {

class InstalledFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* folder = std::getenv("RECHNUNG_PROGRAMMORDNER");
    EnterProgramFolder();
    ASSERT_EQ(GetProgramDir(), std::string(folder) + "/");
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    plat::ui::InitApplication(1, argv_);
  }

 private:
  char name_[32] = "rechnung_machine_user_probe";
  char* argv_[2] = {name_, nullptr};
};

[[maybe_unused]] ::testing::Environment* const kFolder =
    std::getenv("RECHNUNG_PROGRAMMORDNER")
        ? ::testing::AddGlobalTestEnvironment(new InstalledFolder)
        : testenv::AddUiProgramFolder("maschine-", "rechnung_machine_user_probe");

}  // namespace
