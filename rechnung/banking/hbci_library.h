// The binding of the online-banking library: libkontowerk.so, loaded by file name
// from the executable's folder for the length of one banking action, with its
// exports bound by name. The library is never linked at build time.
#pragma once

#include "kontowerk/hbci_blocks.h"

// The bound exports; each is null while the library is not loaded or lacks it.
// The library's DTAUS-file export is not bound.
struct HbciExports {
  HbciKontoFunction* HbciIsKontoSynchronized = nullptr;
  HbciKontoFunction* HbciSynchronizeKonto = nullptr;
  HbciGetParamFunction* HbciGetParam = nullptr;
  HbciSaldoAbrufenFunction* HbciSaldoAbrufen = nullptr;
  HbciZahlungFunction* HbciUeberweisung = nullptr;
  HbciZahlungFunction* HbciLastschrift = nullptr;
  HbciSammelFunction* HbciSammelUeberweisung = nullptr;
  HbciSammelFunction* HbciSammelLastschrift = nullptr;
  HbciNoArgFunction* HbciImportCSV = nullptr;
  HbciGetUrlFunction* HbciGetUrl = nullptr;
  HbciUmsatzHolenFunction* HbciUmsatzHolen = nullptr;
  HbciUmsatzApiFunction* HbciUmsatzApi = nullptr;
  HbciNoArgFunction* HbciPostbankImport = nullptr;
  GlobalGetLastErrorFunction* GlobalGetLastError = nullptr;
};

// The process-wide binding's exports.
const HbciExports& BankingExports();

// Loads the library when no handle is held; while one is held, binds all
// fourteen names again. True when a handle is held.
bool LoadBankingLibrary();
// The first step of every banking action.
bool EnsureBankingLibrary();
bool IsBankingLibraryLoaded();
// Frees the library (when loaded) and clears every bound export.
void FreeBankingLibrary();

// One banking action: loads the library on construction and frees it on every
// way out of the scope.
class BankingLibrarySession {
 public:
  BankingLibrarySession() : loaded_(EnsureBankingLibrary()) {}
  ~BankingLibrarySession() { FreeBankingLibrary(); }
  BankingLibrarySession(const BankingLibrarySession&) = delete;
  BankingLibrarySession& operator=(const BankingLibrarySession&) = delete;
  bool Loaded() const { return loaded_; }

 private:
  bool loaded_;
};
