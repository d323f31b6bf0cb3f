// Runs the delivery tests in a fresh program folder with the toolkit application
// for the view and its screenshot.
#include "testsupport/program_folder.h"

#include "platform/ui/app.h"

namespace {

class DeliveryFolder : public testsupport::ProgramFolderEnvironment {
 public:
  DeliveryFolder() : ProgramFolderEnvironment("deliveries-") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    static char name[] = "rechnung_delivery_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
};

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new DeliveryFolder);

}  // namespace
