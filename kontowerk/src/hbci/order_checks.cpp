// Checks of PINs, TANs, payments and collective orders before they are sent.
#include "hbci/order_checks.h"

#include <string_view>

#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "core/message_sink.h"
#include "hbci/hbci_konto.h"
#include "hbci/mem_file.h"
#include "hbci/variable.h"
#include "statements/dtaus_reader.h"

namespace {

// Gates payment data behind a chain of yes/no checks that stops at the first failure. Refuse shows
// the text and returns false, so a check can end with "return Refuse(...)" and its caller passes
// that false on without a second message. Single payments and the items of a collective order go
// through the same recipient rule, RecipientAcceptable.
bool Refuse(const std::string& text) {
  ShowStandardMessage(text, plat::kMbOk | plat::kMbIconError);
  return false;
}

// A payment text that 1252 cannot carry is refused rather than sent with "?".
bool TextFits(const std::string& text, const char* field) {
  if (FitsCp1252(text)) return true;
  return Refuse(std::string("Das Feld \"") + field + "\" enthält Zeichen, die nicht an die Bank übertragen werden "
                "können: \"" + text + "\"");
}

// The prefix in where tells the user which item failed; it is empty for a single payment.
bool RecipientAcceptable(const CHbciKonto& recipient, const std::string& where) {
  if (recipient.IsValidRecipient()) return true;
  return Refuse(where + "Die Empfängerdaten sind ungültig: die Bankleitzahl muss 8 Ziffern haben, die Kontonummer "
                "höchstens 10 Ziffern und der Name 1 bis 27 Zeichen.");
}

}  // namespace

// Unlike TextFits, the message names only the kind of secret and leaves its value out, so a PIN or
// TAN does not appear on screen.
bool SecretFits(const std::string& secret, const char* what) {
  if (FitsCp1252(secret)) return true;
  return Refuse(std::string("Die ") + what +
                " enthält Zeichen, die nicht an die Bank übertragen werden können. Der Vorgang wird abgebrochen.");
}

bool PaymentAcceptable(const CHbciKonto& counterparty, const CHbciZahlung& payment) {
  // Tested before IsValid so that a zero or negative amount gets its own message showing the
  // amount.
  if (payment.betrag <= 0) {
    return Refuse("Der Betrag der Zahlung (" + payment.GetBetragText() + " EUR) muss größer als 0 sein.");
  }
  if (!payment.IsValid()) {
    return Refuse("Die Zahlung ist unvollständig: Verwendungszweck 1 muss 1 bis 27 Zeichen haben, Verwendungszweck "
                  "2 höchstens 27, die TAN mindestens 6 Zeichen und der Textschlüssel muss 04, 05 oder 51 sein.");
  }
  // The && chain stops at the first refusal, so the user sees one message even when several fields
  // are bad.
  return RecipientAcceptable(counterparty, "") && TextFits(counterparty.inhaber, "Empfänger") &&
         TextFits(payment.verwendung1, "Verwendungszweck 1") && TextFits(payment.verwendung2, "Verwendungszweck 2") &&
         SecretFits(payment.tan, "TAN");
}

bool CollectiveAcceptable(const MemFile& dtaus) {
  CDtausDatei file;
  DtausFileStamp stamp;
  if (!ReadDtausBytes("", dtaus.Bytes(), file, stamp)) {
    return Refuse("Die Datei des Sammelauftrags ist keine gültige DTAUS-Datei. Der Auftrag wird nicht gesendet.");
  }
  CDtausPosten item;
  for (int i = 0; file.GetPosten(i, item); ++i) {
    // The index counts from 0 but the message from 1: i = 0 is reported as "Posten 1".
    const std::string where = "Posten " + std::to_string(i + 1) + " des Sammelauftrags: ";
    if (item.Betrag <= 0) return Refuse(where + "der Betrag muss größer als 0 sein.");
    // The item's account is copied into a CHbciKonto so that the rule for single payments applies
    // here unchanged.
    CHbciKonto recipient;
    recipient.bankleitzahl = item.Konto.GetBlz();
    recipient.kontonummer = item.Konto.GetKto();
    recipient.inhaber = item.Konto.GetInhaber();
    if (!RecipientAcceptable(recipient, where)) return false;
  }
  return true;
}
