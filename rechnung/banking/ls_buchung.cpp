// Booking a collected direct-debit order as a payment.
#include "banking/ls_buchung.h"

#include "data/kunden_zahlung.h"
#include "data/rechnung.h"
#include "dialogs/zahlungen/storno.h"
#include "platform/codec.h"

namespace {

CKundenZahlung MakeZahlung(const CLsEinzug& order, std::int32_t betrag) {
  CKundenZahlung z;
  z.Nummer = order.Extern;
  z.Extern = order.Nummer;
  z.Betrag = betrag;
  z.SetName(plat::CutChars(order.Verwendung1 + " " + order.Verwendung2, 39));
  z.Zahlart = 2;
  z.Typ = 0;
  z.Konto.Bank = plat::CutChars(order.Konto.Bank, 27);
  z.Konto.SetBlz(order.Konto.Blz);
  z.Konto.SetKto(order.Konto.Kto);
  z.Konto.Inhaber = plat::CutChars(order.Konto.Inhaber, 29);
  z.Date = CDatum::Today();
  return z;
}

}  // namespace

// The payment and its document's paid amount are stored together or not at all:
// a document that cannot be saved takes the payment back, and the order stays.
bool BookLsEinzug(CLsEinzug& order, std::int32_t betrag) {
  CKundenZahlung z = MakeZahlung(order, betrag);
  if (!z.Append()) return false;
  CRechnung rechnung;
  if (rechnung.LoadByNummer(order.Extern) && rechnung.Belegt) {
    AddBezahlt(rechnung.Bezahlt, betrag);
    rechnung.Lastschrift = 0;
    if (!rechnung.Save()) {
      z.Delete(-1);
      return false;
    }
  }
  order.Belegt = 0;
  return order.Save() != 0;
}

bool IsSameLsEinzug(const CLsEinzug& now, const CLsEinzug& expected) {
  return now.Belegt && now.Nummer == expected.Nummer && now.Extern == expected.Extern &&
         now.Betrag == expected.Betrag;
}

int BookLsEinzugIfUnchanged(const CLsEinzug& expected, std::int32_t betrag) {
  CLsEinzug now;
  if (!now.Load(expected.Dnr) || !IsSameLsEinzug(now, expected)) return 0;
  return BookLsEinzug(now, betrag) ? 1 : -1;
}
