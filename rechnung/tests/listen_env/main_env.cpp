// Runs the list-view tests in a fresh program folder with the toolkit
// application for the views, dialogs and their screenshots.
#include <cstdlib>

#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "testsupport/program_folder.h"
#include "ui/theme.h"

namespace {

class ListenFolder : public testsupport::ProgramFolderEnvironment {
 public:
  ListenFolder() : ProgramFolderEnvironment("listen-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    static char name[] = "rechnung_listen_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
    ui::SetResourceModule(&RechnungModule());
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new ListenFolder);

}  // namespace
