// Registers the program folder for the whole test program.
#include "accessor_env.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kFolder = ::testing::AddGlobalTestEnvironment(new AccessorFolder);

}  // namespace
