// Registers the program folder of the account tests.
#include "account_fixture.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new AccountsEnvironment);

}  // namespace
