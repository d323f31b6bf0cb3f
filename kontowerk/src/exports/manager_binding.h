// Where the window exports reach the account manager and the statement store.
#pragma once

#include <string>

// Runs the account manager modally (start_refresh: refresh all accounts at once)
// and returns the number of statement lines it added.
int RunAccountManager(int start_refresh);
// Imports the Postbank export file at path into the statement store: the number
// of lines imported, or -1 when the import failed.
int ImportPostbankStatements(const std::string& path);
