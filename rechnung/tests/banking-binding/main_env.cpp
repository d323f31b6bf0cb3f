// Runs the banking tests in a fresh program folder with the toolkit application,
// which the library's and the program's dialogs need.
#include "testsupport/program_folder.h"

#include "platform/ui/app.h"

namespace {

class BankingFolder : public testsupport::ProgramFolderEnvironment {
 public:
  BankingFolder() : ProgramFolderEnvironment("banking-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    static char name[] = "rechnung_banking_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new BankingFolder);

}  // namespace
