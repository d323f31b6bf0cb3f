// The banking actions over the loaded library: the account's synchronisation,
// the collective debit, the bank look-up, the last error text and the protocol
// file. Each returns 0 (or nothing) when the library or its export is missing.
#pragma once

#include <string>

#include "banking/hbci_konto.h"

// Deletes "protokoll.txt" of the current folder (of the shared data folder in a
// machine installation); a missing or locked file is ignored.
void DeleteProtocolFile();

// The library's answer whether the account is synchronised (1) or not (0).
int IsAccountSynchronized(const CHbciKonto& konto);
// Synchronises the account with its bank; 1 when done.
int SynchronizeAccount(const CHbciKonto& konto);

// Sends count debits as one collective debit with the TAN (exactly 6
// characters). Each debit's Status becomes the bank's answer for its item (1
// accepted, 3 accepted within a batch of which unnamed items were rejected),
// or 2 for all when the bank refused the whole batch. The statuses are taken
// also when the library reports a failure after the bank took the batch, so
// an accepted debit is never sent twice. The library's result.
int SendBatchDebit(const CHbciKonto& konto, CHbciLastschrift* debits, int count, const std::string& tan);

// Looks an 8-character bank code up in the library's bank list; on success the
// result holds code, name, server address and version. 0 leaves it untouched.
int LookUpBank(const std::string& blz, CHbciBank& bank);

// The library's last error text; empty when its export is missing.
std::string GetLastBankError();
