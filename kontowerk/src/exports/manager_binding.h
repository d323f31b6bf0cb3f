// Where the account-manager export reaches the account manager's window.
#pragma once

// Runs the account manager modally (start_refresh: refresh all accounts at once)
// and returns the number of statement lines it added.
int RunAccountManager(int start_refresh);
