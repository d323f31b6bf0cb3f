// The program folder and application of the banking tests, and their pictures.
#include "bank_env.h"

#include <filesystem>

#include "account_fixture.h"
#include "platform/ui/app.h"
#include "platform/ui/snapshot.h"
#include "res/kontowerk_module.h"
#include "ui/theme.h"

namespace {

class BankEnvironment : public AccountsEnvironment {
 public:
  void SetUp() override {
    // The base class's set-up has to come first, before the application and its resources.
    AccountsEnvironment::SetUp();
    // Static, because the toolkit may refer to the arguments for as long as the application lives.
    static char name[] = "kontowerk_bank_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
    ui::SetResourceModule(&KontowerkModule());
  }
};

// Registered during static initialisation, before the tests run; the test framework owns and
// deletes the object.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new BankEnvironment);

}  // namespace

void SaveScreen(const plat::ui::Window& window, const std::string& name) {
  std::filesystem::create_directories(BANK_SCREENS_DIR);
  // A picture that cannot be written fails the test but does not stop it.
  EXPECT_TRUE(plat::ui::Snapshot(window).SavePng(std::string(BANK_SCREENS_DIR) + "/" + name + ".png")) << name;
}
