// Runs the dunning tests in a fresh program folder with the toolkit application
// and the program's resources for the view, the dialogs and their screenshots.
#include "testsupport/program_folder.h"

#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "ui/theme.h"

namespace {

class DunningFolder : public testsupport::ProgramFolderEnvironment {
 public:
  DunningFolder() : ProgramFolderEnvironment("dunning-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    static char name[] = "rechnung_dunning_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
    // The program's resources, with its check-box pictures, as at start-up.
    ui::SetResourceModule(&RechnungModule());
    g_idbChecked = 130;
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new DunningFolder);

}  // namespace
