// One application on the offscreen platform for the whole test program: the
// library's dialogs need it, as they have the main program's.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/app.h"

namespace {

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char name[] = "kontowerk_export_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
};

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace
