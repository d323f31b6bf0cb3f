// Runs the letterhead tests in a fresh program folder.
#include "testsupport/program_folder.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder =
    ::testing::AddGlobalTestEnvironment(new testsupport::ProgramFolderEnvironment("letterhead-"));

}  // namespace
