// Runs the installer's tests on a desktop of their own.
#include "desktop_home.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kHome = ::testing::AddGlobalTestEnvironment(new setup_test::DesktopHome);
}  // namespace
