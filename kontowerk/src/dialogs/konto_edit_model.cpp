// The account data dialog's model.
#include "dialogs/konto_edit_model.h"

#include "dialogs/bank_message.h"
#include "hbci/fin_blz.h"
#include "hbci/wiped_bytes.h"
#include "platform/codec.h"
#include "res/kontowerk_module.h"

// Holds the account values and the rules applied to them, apart from any window. Open records the
// starting bank code and PIN, the Leave methods fill dependent fields, and CheckOk decides whether
// the values may be accepted.
CKontoEditModel::CKontoEditModel() {
  const CDatum today = CDatum::Today();
  v.AuszuegeAb = CDatum(1, today.GetMonth(), today.GetYear());
}

CKontoEditModel::~CKontoEditModel() { WipePins(); }

void CKontoEditModel::WipePins() {
  WipeString(v.Pin);
  WipeString(AltePin);
}

void CKontoEditModel::Open() {
  AlteBlz = v.Blz;
  // Wiped first, because assign may move to a larger buffer and leave the old characters behind.
  WipeString(AltePin);
  AltePin.assign(v.Pin);
}

bool CKontoEditModel::LeaveBlz() {
  if (plat::CharCount(v.Blz) != 8 || v.Blz == AlteBlz) return false;
  // Remembered before the look-up, so an unknown code is not searched again each time the field is
  // left unchanged.
  AlteBlz = v.Blz;
  CFinBlzRecord entry;
  if (!LoadBankEntry(std::atoi(v.Blz.c_str()), &entry)) return false;
  v.Url = plat::CutChars(entry.server, 499);
  v.Bank = plat::CutChars(entry.Name, 39);
  return true;
}

bool CKontoEditModel::LeaveKontonummer() {
  if (!IstNeu || !v.Benutzerkennung.empty() || !v.KundenId.empty()) return false;
  v.Benutzerkennung = v.Kontonummer;
  v.KundenId = v.Kontonummer;
  return true;
}

int CKontoEditModel::CheckOk() {
  const unsigned error = plat::kMbOk | plat::kMbIconError;
  const std::size_t pin = plat::CharCount(v.Pin);
  // An empty PIN passes, 1 to 4 characters do not. The comma shows the message first and then
  // returns the field id.
  if (pin >= 1 && pin <= 4) return BankMessageId(136, error), IDC_EDIT_PIN;
  if (plat::CharCount(v.Blz) != 8) return BankMessageId(148, error), IDC_EDIT_BLZ;
  if (v.Kontonummer.empty()) return BankMessageId(149, error), IDC_EDIT_KONTONUMMER;
  if (v.Online && v.Url.empty()) return BankMessageId(150, error), IDC_EDIT_URL;
  // Asked last, once no other check can fail, and only for a changed PIN.
  if (pin > 4 && v.Pin != AltePin &&
      BankMessageId(137, plat::kMbYesNo | plat::kMbIconQuestion | plat::kMbDefButton2) != plat::kIdYes) {
    WipeString(v.Pin);
    return IDC_EDIT_PIN;
  }
  return 0;
}
