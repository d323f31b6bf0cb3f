// Runs the editor tests in a fresh program folder with the toolkit application
// for the dialogs and their screenshots.
#include "testsupport/program_folder.h"

#include "platform/ui/app.h"

namespace {

class EditorFolder : public testsupport::ProgramFolderEnvironment {
 public:
  EditorFolder() : ProgramFolderEnvironment("editor-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    static char name[] = "rechnung_editor_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new EditorFolder);

}  // namespace
