// Registers the program folder for the whole test program.
#include "sheet_env.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    ::testing::AddGlobalTestEnvironment(new testsupport::ProgramFolderEnvironment("settings-ui-"));

}  // namespace
