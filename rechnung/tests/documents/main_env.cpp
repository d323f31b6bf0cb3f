// Runs the document output tests in a fresh program folder, the registry in a
// folder of its own, with the toolkit application for the platform canvas.
#include <cstdlib>

#include "platform/ui/app.h"
#include "testsupport/program_folder.h"

namespace {

class DocumentsFolder : public testsupport::ProgramFolderEnvironment {
 public:
  DocumentsFolder() : ProgramFolderEnvironment("documents-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    setenv("PLAT_REGISTRY_DIR", (path() + "/registry").c_str(), 1);
    static char name[] = "rechnung_documents_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new DocumentsFolder);

}  // namespace
