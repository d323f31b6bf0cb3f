// Clearing the banking records.
#include "banking/hbci_konto.h"

#include "platform/secure_wipe.h"

// Puts the banking records back to their empty state; an account's PIN goes through WipePin, so
// resetting a debit also wipes the PIN of its payer.
void CHbciKonto::Clear() {
  Blz.clear();
  Kontonummer.clear();
  KundenId.clear();
  Benutzerkennung.clear();
  WipePin();
  Url.clear();
  Inhaber.clear();
}

void CHbciKonto::WipePin() { plat::SecureWipe(Pin); }

void CHbciLastschrift::Clear() {
  Verwendung1.clear();
  Verwendung2.clear();
  Betrag = 0;
  Status = 0;
  Reserve1.clear();
  Reserve2.clear();
  Textschluessel = "05";
  Zahler.Clear();
}

void CHbciBank::Clear() {
  Blz.clear();
  Name.clear();
  Url.clear();
  Version = 0;
}
