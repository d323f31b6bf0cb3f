// Bank look-up for the settings page through the banking library.
#include "banking/bank_look_up.h"

#include "banking/hbci_calls.h"
#include "banking/hbci_library.h"

bool LookUpBankInLibrary(const std::string& blz, BankLookUpResult& found) {
  BankingLibrarySession library;
  CHbciBank bank;
  if (!library.Loaded() || !LookUpBank(blz, bank)) return false;
  found.name = bank.Name;
  found.url = bank.Url;
  return true;
}
