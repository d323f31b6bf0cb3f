// The binding of the account-manager export to the manager's window. Until the
// window is part of the library, the export opens nothing and adds no lines.
#include "exports/manager_binding.h"

int RunAccountManager(int) { return 0; }
