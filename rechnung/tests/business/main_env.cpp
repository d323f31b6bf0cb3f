// Registers the program folder for the whole test program.
#include "business_env.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new ProgramFolder);

}  // namespace
