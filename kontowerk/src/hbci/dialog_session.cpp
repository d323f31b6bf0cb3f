// Synchronisation, dialog initialisation and dialog end, and the bank parameter
// record that they keep up to date.
#include "hbci/fin_blz.h"
#include "hbci/fin_param.h"
#include "hbci/hbci_dialog.h"
#include "hbci/variable_store.h"
#include "platform/codec.h"

namespace {

void CloseAll(IHbciTransport& transport) {
  transport.CloseConnection();
  transport.Close();
}

// 1 for version 4; other version numbers give 0.
int VersionFlag(CHbciVariableStore& store, const char* name) { return store.Find(name).IntValue() == 4 ? 1 : 0; }

// OpenDialog and Prepare read the versions and the security function from the account, not from
// the record, so the values must have been copied here before an order is sent.
void TakeRecordIntoAccount(const CFinParamRecord& record, CHbciKonto& account) {
  account.max_sammel_lastschrift = record.max_sammel_lastschrift;
  account.max_sammel_ueberweisung = record.max_sammel_ueberweisung;
  account.verwendungszeilen = record.verwendungszeilen;
  account.saldo_version4 = record.saldo_version4;
  account.sammel_lastschrift_version4 = record.sammel_lastschrift_version4;
  account.umsatz_version4 = record.umsatz_version4;
  account.ueberweisung_version4 = record.ueberweisung_version4;
  account.sicherheitsfunktion = record.sicherheitsfunktion;
}

// What a successful synchronisation stores about the account.
void FillFromSynchronization(CFinParamRecord& record, CHbciVariableStore& store, const CHbciKonto& account) {
  record.SetKontonummer(account.kontonummer);
  // Taken from the store and not from the account, because Prepare puts the user id there when the
  // account has no customer id.
  record.kunden_id = plat::CutChars(store.Find("kundenid").Text(), 30);
  record.benutzerkennung = plat::CutChars(account.benutzerkennung, 30);
  record.bankleitzahl = plat::CutChars(account.bankleitzahl, 9);
  record.kundensystem_id = plat::CutChars(store.Find("kundensystemid").Text(), 30);
  record.max_sammel_lastschrift = store.Find("maxsammellastschrift").IntValue();
  record.max_sammel_ueberweisung = store.Find("maxsammelueberweisung").IntValue();
  std::int32_t lines = store.Find("maxverwendung").IntValue();
  // At least two lines are assumed: 14 stays 14, while 0 or 1 becomes 2.
  record.verwendungszeilen = lines >= 3 ? lines : 2;
  record.saldo_version4 = VersionFlag(store, "hksalversion");
  record.sammel_lastschrift_version4 = VersionFlag(store, "hklasversion");
  record.umsatz_version4 = VersionFlag(store, "hkkazversion");
  record.ueberweisung_version4 = VersionFlag(store, "hkuebversion");
  record.sicherheitsfunktion = store.Find("newitan").IntValue();
  record.letzte_nutzung = CDatum::Today();
}

// A version flag that was 0 becomes 1 when the bank's highest version is 4.
bool LearnFlag(int& flag, CHbciVariableStore& store, const char* name) {
  // The flag moves from 0 to 1 here and not back. OpenDialog sets the variable to 5 while the
  // account's flag is 0, so a 4 found afterwards comes from the bank's answer. The result tells
  // the caller whether the record needs saving.
  if (flag != 0 || !VersionFlag(store, name)) return false;
  flag = 1;
  return true;
}

// A rejected dialog hands the function the bank allows to the account; true when
// that changed it.
bool TakeNewFunction(CHbciVariableStore& store, CHbciKonto& account) {
  std::int32_t function = store.Find("newitan").IntValue();
  if (function == 0 || function == account.sicherheitsfunktion) return false;
  account.sicherheitsfunktion = function;
  return true;
}

// A synchronisation succeeded only when the bank gave a customer system id; "0" is
// the placeholder the request itself sends.
bool HasSystemId(CHbciVariableStore& store) {
  const std::string& id = store.Find("kundensystemid").Text();
  return !id.empty() && id != "0";
}

// Why a synchronisation without a customer system id failed: the bank refused
// it, with the code and text of its answer to the synchronisation when that is
// a warning or an error (a success code there says nothing).
std::string RefusedSynchronizationText(CHbciVariableStore& store) {
  std::string text = "Die Bank hat die Synchronisation abgelehnt.";
  const std::string& code = store.Find("fehlercode").Text();
  if (code.size() == 4 && code[0] != '0')
    text += "\nFehlernummer: " + code + "\nMeldung: " + store.Find("fehlermeldung").Text();
  return text;
}

}  // namespace

// Tells whether orders can be sent without a new synchronisation, and on success also fills the
// account from the stored record. It needs a record with a customer system id that was used within
// the last six months.
int CHbciDialog::IsSynchronized(CHbciKonto& account) {
  CDatum limit = CDatum::Today();
  limit.Subtract(0, 6, 0);
  CFinParamRecord record;
  if (!record.Find(account.bankleitzahl, account.benutzerkennung, account.kontonummer)) return 0;
  if (record.GetKundensystemId().empty()) return 0;
  // The limit day itself is already too old: a last use exactly six months ago returns 0.
  if (!record.letzte_nutzung.IsSet() || limit.IsNotBefore(record.letzte_nutzung)) return 0;
  std::string address;
  // A failed lookup is no error here; the address stays empty, and Prepare searches again and
  // reports it.
  if (account.server.empty() && LookUpBankServer(account.bankleitzahl, &address)) account.server = address;
  TakeRecordIntoAccount(record, account);
  return 1;
}

// Fetches a customer system id and the bank's parameters in a dialog of its own and stores them.
// OpenDialog refuses accounts without such a record, so this has to succeed once before the first
// order.
int CHbciDialog::Synchronize(CHbciKonto& account) {
  error_text_.clear();
  if (!account.IsValid()) return 0;
  CHbciVariableStore store;
  if (!Prepare(account, store)) return 0;
  store.Get("kundensystemid").SetText("0");
  CFinParamRecord record;
  // An existing record is loaded so that saving updates it; a new one starts from its initial
  // values.
  if (!record.Find(account.bankleitzahl, account.benutzerkennung, account.kontonummer)) record.Init();
  std::unique_ptr<IHbciTransport> transport = factory_();
  if (!Exchange(Message::kSynchronization, *transport, store, &account.server)) return 0;
  if (!CheckReturnCode(store.Find("rueckmeldungcode").Text(), store.Find("rueckmeldungtext").Text(), false)) {
    // When the bank names another security function, the error is not shown: the account now holds
    // that function, and the caller can synchronise again with it. Otherwise the second check
    // shows the error. Both cases return 0.
    if (!TakeNewFunction(store, account)) {
      CheckReturnCode(store.Find("rueckmeldungcode").Text(), store.Find("rueckmeldungtext").Text(), true);
    }
    TakeBankError(store);
    CloseAll(*transport);
    return 0;
  }
  if (!HasSystemId(store)) {
    error_text_ = RefusedSynchronizationText(store);
    CloseAll(*transport);
    return 0;
  }
  store.Get("nachrichtnr").AddInt(1);
  // Sent directly and not through EndDialog, which would change the stored record itself. Here the
  // record is written once, after the dialog end went through; if that fails, nothing is stored.
  if (!Exchange(Message::kDialogEnd, *transport, store, nullptr)) return 0;
  CloseAll(*transport);
  FillFromSynchronization(record, store, account);
  SaveOrAppend(record);
  TakeRecordIntoAccount(record, account);
  return 1;
}

// Opens the dialog in which an order is sent; on 1 the connection is open and the message number
// is ready for the order. On 0 no connection is left open.
int CHbciDialog::OpenDialog(CHbciKonto& account, IHbciTransport& transport, CHbciVariableStore& store) {
  if (!account.IsValid()) return 0;
  CFinParamRecord record;
  if (!record.Find(account.bankleitzahl, account.benutzerkennung, account.kontonummer)) return 0;
  if (!Prepare(account, store)) return 0;
  // A set flag requests version 4 of the segment, a cleared one version 5.
  store.Get("hksalversion").SetInt(account.saldo_version4 ? 4 : 5);
  store.Get("hklasversion").SetInt(account.sammel_lastschrift_version4 ? 4 : 5);
  store.Get("hkkazversion").SetInt(account.umsatz_version4 ? 4 : 5);
  store.Get("hkuebversion").SetInt(account.ueberweisung_version4 ? 4 : 5);
  if (record.GetKundensystemId().empty()) return 0;
  store.Get("kundensystemid").SetText(record.GetKundensystemId());
  if (!Exchange(Message::kDialogInit, transport, store, &account.server)) return 0;
  if (!CheckReturnCode(store.Find("rueckmeldungcode").Text(), store.Find("rueckmeldungtext").Text(), false)) {
    // The new function goes into the account but not into the record. Its result is not needed, as
    // the order is given up either way and a new attempt uses the changed account.
    TakeNewFunction(store, account);
    CloseAll(transport);
    return 0;
  }
  store.Get("nachrichtnr").AddInt(1);
  bool changed = LearnFlag(record.saldo_version4, store, "hksalversion");
  // Joined with |= and not with ||, which would skip the remaining flags once one had changed.
  changed |= LearnFlag(record.sammel_lastschrift_version4, store, "hklasversion");
  changed |= LearnFlag(record.umsatz_version4, store, "hkkazversion");
  changed |= LearnFlag(record.ueberweisung_version4, store, "hkuebversion");
  // Without another choice by the bank this is still the value that Prepare set.
  std::int32_t function = store.Find("newitan").IntValue();
  if (record.sicherheitsfunktion != function) {
    record.sicherheitsfunktion = function;
    changed = true;
  }
  if (changed) record.Save();
  return 1;
}

// Ends the dialog and renews the date of last use, which IsSynchronized measures its six months
// from. The caller has to raise the message number first. After a failed exchange the date stays
// as it was.
int CHbciDialog::EndDialog(IHbciTransport& transport, CHbciVariableStore& store) {
  if (!Exchange(Message::kDialogEnd, transport, store, nullptr)) return 0;
  CloseAll(transport);
  CFinParamRecord record;
  // The record is looked up with the values Prepare put into the store, since no account is passed
  // in. A missing record is no failure.
  if (record.Find(store.Find("bankleitzahl").Text(), store.Find("benutzerkennung").Text(),
                  store.Find("kontonummer").Text())) {
    record.letzte_nutzung = CDatum::Today();
    record.Save();
  }
  return 1;
}
