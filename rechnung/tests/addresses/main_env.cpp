// Runs the address tests in a fresh program folder with the toolkit application
// for the view, the sheet and their screenshots.
#include "testsupport/program_folder.h"

#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "ui/theme.h"

namespace {

class AddressFolder : public testsupport::ProgramFolderEnvironment {
 public:
  AddressFolder() : ProgramFolderEnvironment("addresses-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    static char name[] = "rechnung_address_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
    ui::SetResourceModule(&RechnungModule());
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new AddressFolder);

}  // namespace
