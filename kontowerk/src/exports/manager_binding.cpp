// The binding of the window exports to the account manager and the Postbank
// import. Until those are part of the library, the manager adds nothing and the
// import fails (so the caller sees message 147).
#include "exports/manager_binding.h"

int RunAccountManager(int) { return 0; }

int ImportPostbankStatements(const std::string&) { return -1; }
