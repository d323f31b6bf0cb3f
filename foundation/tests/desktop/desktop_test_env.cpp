// The test environment: one UI application on the offscreen platform, the
// registry and the user's configuration in a folder of the test program's own.
#include "desktop_test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/ui/app.h"

namespace desktop_test {
namespace {

class DesktopEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::filesystem::create_directories(TestDir() + "/registry");
    std::filesystem::create_directories(TestDir() + "/config");
    setenv("PLAT_REGISTRY_DIR", (TestDir() + "/registry").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (TestDir() + "/config").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char name[] = "desktop_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(TestDir(), ignored);
  }
};

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

}  // namespace

const std::string& TestDir() {
  // One folder per run, so that test processes running side by side never meet.
  static const std::string dir = std::string(DESKTOP_TEST_DIR) + "/run-" + std::to_string(std::random_device()());
  return dir;
}

}  // namespace desktop_test
