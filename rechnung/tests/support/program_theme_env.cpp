// Every test program of the invoicing program runs in the program's theme, as
// the program applies it at start-up, so that the pictures its tests write of
// dialogs, pages and views show the colours users see.
#include <gtest/gtest.h>

#include "views/program_theme.h"

namespace {

class ProgramThemeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ApplyProgramTheme(PROGRAM_THEME_PICTURE); }
};

[[maybe_unused]] ::testing::Environment* const kTheme =
    ::testing::AddGlobalTestEnvironment(new ProgramThemeEnvironment);

}  // namespace
