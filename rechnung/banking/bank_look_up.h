// The bank settings page's look-up of a bank code in the online-banking
// library's bank list, with the library loaded only for the call.
#pragma once

#include <string>

#include "settings/settings_pages.h"

// True with name and server address when the library holds the 8-digit code;
// false when it or the library is missing.
bool LookUpBankInLibrary(const std::string& blz, BankLookUpResult& found);
