// Building the payment file of the pending direct-debit orders.
#include "views/einzug/einzug_dtaus.h"

#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "core/money.h"
#include "platform/codec.h"

// Gathers the stored orders and turns them into the content of a payment file; writing it is left
// to the caller.
std::vector<CLsEinzug> PendingLsEinzuege() {
  std::vector<CLsEinzug> orders;
  CLsEinzug o;
  while (o.ReadNext(nullptr, 0)) orders.push_back(o);
  return orders;
}

int BuildDtausDatei(const std::vector<CLsEinzug>& orders, const CBankKonto& eigene, CDtausDatei& file) {
  file.Reset();
  for (const CLsEinzug& o : orders) {
    CDtausPosten p;
    p.Betrag = RoundCents(o.Betrag / 100.0);
    // Two full purpose lines of 27 characters make 54, of which the last 6 are dropped.
    p.Text = plat::CutChars(o.Verwendung1 + o.Verwendung2, 48);
    p.Konto.SetBlz(o.Konto.Blz);
    p.Konto.SetKto(o.Konto.Kto);
    p.Konto.Inhaber = plat::CutChars(o.Konto.Inhaber, 29);
    // After a 0 the file holds only the orders before the refused one and no originator, so it
    // must not be written.
    if (!file.AddPosten(p)) return 0;
  }
  file.Konto.SetBlz(eigene.Blz);
  file.Konto.SetKto(eigene.Kto);
  file.Konto.Inhaber = plat::CutChars(eigene.Inhaber, 29);
  file.Datum = CDatum::Today();
  file.SetTextKey("05");
  file.SetCurrency("EUR");
  return 1;
}
