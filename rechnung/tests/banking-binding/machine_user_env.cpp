// Runs the machine-user tests in the installed program folder that
// RECHNUNG_PROGRAMMORDNER names (the program folder of the run), with the
// toolkit application; without it in a fresh folder, where they skip.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/data_path.h"
#include "platform/folders.h"
#include "ui_program_folder.h"

namespace {

class InstalledFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* folder = std::getenv("RECHNUNG_PROGRAMMORDNER");
    ASSERT_TRUE(plat::SetCurrentDir(folder));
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
