// The test environment: one UI application for the whole test program.
#include "uikit_test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/app.h"
#include "ui/theme.h"

namespace uikit_test {
namespace {

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static char name[] = "uikit_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
    // A check-box bitmap that no test module has: boxes draw without images, and
    // only the test that clears it sees the once-per-process report.
    g_idbChecked = 9999;
  }
};

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace

std::string SaveScreen(const plat::ui::Image& image, const std::string& name) {
  std::filesystem::create_directories(UIKIT_SCREENS_DIR);
  const std::string path = std::string(UIKIT_SCREENS_DIR) + "/" + name;
  EXPECT_TRUE(image.SavePng(path)) << path;
  return path;
}

}  // namespace uikit_test
