// Runs the dunning tests in a fresh program folder with the toolkit application
// and the program's resources, with its check-box pictures as at start-up, for
// the view, the dialogs and their screenshots.
#include "ui_program_folder.h"

namespace {

class DunningFolder : public testenv::UiProgramFolder {
 public:
  DunningFolder() : UiProgramFolder("dunning-", "rechnung_dunning_tests", {.program_module = true}) {}
  void SetUp() override {
    UiProgramFolder::SetUp();
    g_idbChecked = 130;
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new DunningFolder);

}  // namespace
