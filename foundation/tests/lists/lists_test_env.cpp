// One UI application on the offscreen platform for the whole test program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/app.h"

namespace {

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char name[] = "lists_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
};

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace
