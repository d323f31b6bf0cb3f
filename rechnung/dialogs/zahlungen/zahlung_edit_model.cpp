// The payment dialog's rules.
#include "dialogs/zahlungen/zahlung_edit_model.h"

#include "core/money.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "platform/msgbox_flags.h"

namespace {
// Checks the amount behind the payment dialog's OK and words the open amount. The constructor used
// decides the mode: the one without an open amount switches the upper limit off.
constexpr char kBetragZuHochText[] =
    "<strong>Betrag zu hoch</strong><br>Der eingegebene Betrag übersteigt den offenen Betrag, bitte korrigieren Sie "
    "Ihre Eingabe.";
}

CZahlungEditModel::CZahlungEditModel(const CKundenZahlung& zahlung) : werte(zahlung), edit_(true) {}

CZahlungEditModel::CZahlungEditModel(const CKundenZahlung& zahlung, std::int32_t offen, std::int32_t mahngeb)
    : werte(zahlung), edit_(false), offen_(offen), mahngeb_(mahngeb) {}

std::string CZahlungEditModel::OffenText() const {
  std::string text = FormatCents(offen_);
  // The fee is already contained in offen_, so it is named here and not added.
  if (mahngeb_ > 0) text += " (incl. " + FormatCents(mahngeb_) + " Mahngeb.)";
  return text;
}

CZahlungEditModel::Ergebnis CZahlungEditModel::Bestaetigen() {
  if (werte.Betrag < 0) return kBetragNegativ;
  // With 5000 open, 5000 closes, while 6000 brings the message and is set to 5000; in edit mode
  // 6000 closes as well.
  if (edit_ || werte.Betrag <= offen_) return kSchliessen;
  GetZahlungPorts().message(kBetragZuHochText, plat::kMbOk);
  werte.Betrag = offen_;
  return kBetragZuHoch;
}
