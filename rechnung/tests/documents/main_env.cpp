// Runs the document output tests in a fresh program folder, the registry in a
// folder of its own.
#include <cstdlib>

#include "testsupport/program_folder.h"

namespace {

class DocumentsFolder : public testsupport::ProgramFolderEnvironment {
 public:
  DocumentsFolder() : ProgramFolderEnvironment("documents-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    setenv("PLAT_REGISTRY_DIR", (path() + "/registry").c_str(), 1);
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new DocumentsFolder);

}  // namespace
