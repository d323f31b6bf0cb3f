// Runs the direct-debit tests in a fresh program folder with the toolkit
// application for the view, the order dialog and their screenshots.
#include "testsupport/program_folder.h"

#include "platform/ui/app.h"

namespace {

class DirectDebitFolder : public testsupport::ProgramFolderEnvironment {
 public:
  DirectDebitFolder() : ProgramFolderEnvironment("direct-debit-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    static char name[] = "rechnung_direct_debit_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new DirectDebitFolder);

}  // namespace
