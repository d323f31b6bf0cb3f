// One application on the offscreen platform for the whole test program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "meldix_module.h"
#include "platform/ui/app.h"
#include "ui/theme.h"

namespace {

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char name[] = "meldix_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
    ui::SetResourceModule(&meldix::MeldixModule());
  }
};

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace
