// Loading, binding and freeing the online-banking library.
#include "banking/hbci_library.h"

#include "platform/dynlib.h"

namespace {

// Keeps one process-wide library handle and one table of function pointers: loading opens the
// handle and fills the table, freeing empties both.
plat::DynamicLibrary g_hKontowerkLib;
HbciExports g_exports;

template <class F>
void Bind(F*& slot, const char* name) {
  // The slot's declared type decides the signature given to the address; nothing here compares it
  // with the library.
  slot = reinterpret_cast<F*>(g_hKontowerkLib.Symbol(name));
}

void BindAll() {
  HbciExports& e = g_exports;
  Bind(e.HbciIsKontoSynchronized, "HbciIsKontoSynchronized");
  Bind(e.HbciSynchronizeKonto, "HbciSynchronizeKonto");
  Bind(e.HbciGetParam, "HbciGetParam");
  Bind(e.HbciSaldoAbrufen, "HbciSaldoAbrufen");
  Bind(e.HbciUeberweisung, "HbciUeberweisung");
  Bind(e.HbciLastschrift, "HbciLastschrift");
  Bind(e.HbciSammelUeberweisung, "HbciSammelUeberweisung");
  Bind(e.HbciSammelLastschrift, "HbciSammelLastschrift");
  Bind(e.HbciImportCSV, "HbciImportCSV");
  Bind(e.HbciGetUrl, "HbciGetUrl");
  Bind(e.HbciUmsatzHolen, "HbciUmsatzHolen");
  Bind(e.HbciUmsatzApi, "HbciUmsatzApi");
  Bind(e.HbciPostbankImport, "HbciPostbankImport");
  Bind(e.GlobalGetLastError, "GlobalGetLastError");
}

}  // namespace

const HbciExports& BankingExports() { return g_exports; }

bool LoadBankingLibrary() {
  if (!g_hKontowerkLib.IsOpen()) g_hKontowerkLib.Open(kKontowerkLibraryName);
  if (g_hKontowerkLib.IsOpen()) BindAll();
  // True speaks for the handle alone: a single export may still be null, so a caller tests the
  // pointer it needs.
  return g_hKontowerkLib.IsOpen();
}

bool EnsureBankingLibrary() { return LoadBankingLibrary(); }

bool IsBankingLibraryLoaded() { return g_hKontowerkLib.IsOpen(); }

void FreeBankingLibrary() {
  // The pointers go first, so that none is left pointing into a library already closed.
  g_exports = HbciExports{};
  g_hKontowerkLib.Close();
}
