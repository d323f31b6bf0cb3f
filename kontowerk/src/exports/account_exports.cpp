// The exports that work on the account as a whole: synchronisation, bank limits,
// balance and the bank directory's look-up.
#include <cstdint>

#include "exports/export_api.h"
#include "hbci/fin_blz.h"
#include "hbci/hbci_dialog.h"
#include "hbci/hbci_konto.h"
#include "hbci/variable.h"

namespace {

// Runs the account-wide calls on a CHbciKonto and a CHbciDialog that live only for that call.
// ReadKonto fills and checks the account first, then the engine works on it, and a failure there
// leaves its text in g_strLastError. Limits and balance need a synchronised account, so both go
// through this helper, which starts a synchronisation only when the check says no. The bank
// look-up needs neither account nor dialog.
bool SynchronizedOrSynchronize(CHbciDialog& engine, CHbciKonto& account) {
  return engine.IsSynchronized(account) || engine.Synchronize(account);
}

}  // namespace

KONTOWERK_EXPORT int HbciIsKontoSynchronized(HbciKontoInfo* block) {
  CHbciKonto account;
  if (!ReadKonto(block, false, &account)) return 0;
  g_strLastError.clear();
  CHbciDialog engine;
  if (!engine.IsSynchronized(account)) {
    g_strLastError = engine.GetErrorText();
    return 0;
  }
  // The block was null-checked by ReadKonto, so the server can be written back into it here.
  WriteField(block->szUrl, account.server, 498);
  return 1;
}

KONTOWERK_EXPORT int HbciSynchronizeKonto(HbciKontoInfo* block) {
  CHbciKonto account;
  if (!ReadKonto(block, false, &account)) return 0;
  g_strLastError.clear();
  CHbciDialog engine;
  if (engine.Synchronize(account)) return 1;
  g_strLastError = engine.GetErrorText();
  return 0;
}

KONTOWERK_EXPORT int HbciGetParam(HbciKontoInfo* block, std::int32_t* limits) {
  // Zeroed before anything can fail, so a caller that gets 0 back finds no stale limits.
  if (limits) limits[0] = limits[1] = limits[2] = 0;
  CHbciKonto account;
  if (!limits || !ReadKonto(block, false, &account)) return 0;
  g_strLastError.clear();
  CHbciDialog engine;
  if (!SynchronizedOrSynchronize(engine, account)) {
    g_strLastError = engine.GetErrorText();
    return 0;
  }
  limits[0] = account.max_sammel_lastschrift;
  limits[1] = account.max_sammel_ueberweisung;
  limits[2] = account.verwendungszeilen;
  return 1;
}

KONTOWERK_EXPORT int HbciSaldoAbrufen(HbciKontoInfo* block, std::int32_t* balance) {
  if (balance) balance[0] = balance[1] = 0;
  g_strLastError.clear();
  CHbciKonto account;
  if (!balance || !ReadKonto(block, false, &account)) return 0;
  CHbciDialog engine;
  // The balance is fetched only once the account is synchronised; a failure of either step ends in
  // the same error text.
  if (!SynchronizedOrSynchronize(engine, account) || !engine.FetchBalance(account)) {
    g_strLastError = engine.GetErrorText();
    return 0;
  }
  balance[0] = account.saldo_gebucht;
  balance[1] = account.saldo_vorgemerkt;
  return 1;
}

KONTOWERK_EXPORT int HbciGetUrl(const char* bank_code, HbciBankInfo* bank) {
  if (!bank_code || !bank) return 0;
  CFinBlzRecord record;
  // A bare pointer carries no field width, so at most 64 bytes are taken as the bank code. When no
  // entry is found, *bank stays untouched.
  if (!LoadBankEntry(HbciTextToInt(ReadField(bank_code, 64)), &record)) return 0;
  WriteField(bank->szUrl, record.server);
  WriteField(bank->szBankname, record.Name);
  bank->nHbciVersion = record.hbci_version;
  return 1;
}
