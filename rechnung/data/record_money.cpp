// The money operations of the document, line and article records, which hand over
// to the invoice arithmetic.
#include "data/artikel.h"
#include "data/rechnung.h"
#include "data/rechnung_arithmetik.h"
#include "data/rechnung_posten.h"

// Forwards the records' money methods to the free functions of the same names. The leading :: is
// required, because inside a class the member's name hides the free function.
std::int32_t CRechnung::GetMwstSatz(int mwst_class) { return ::GetMwstSatz(*this, mwst_class); }

void CRechnung::StampMwstSaetze() { ::StampMwstSaetze(*this); }

int CRechnung::ComputeTotals(std::int32_t& netto, std::int32_t& rabatt, std::int32_t& mwst1,
                             std::int32_t& mwst2, std::int32_t& brutto) {
  // The outputs are written even when the result is 0, and are then all 0. The postage VAT is not
  // passed on separately; it is contained in mwst2.
  CRechnungSummen s;
  const int ok = ::ComputeTotals(*this, s);
  netto = s.netto;
  rabatt = s.rabatt;
  mwst1 = s.mwst1;
  mwst2 = s.mwst2;
  brutto = s.brutto;
  return ok;
}

std::int32_t CRechnung::GetGesamtbetrag() { return ::GetGesamtbetrag(*this); }
std::int32_t CRechnung::GetOffen() { return ::GetOffen(*this); }
std::int32_t CRechnung::GetOffenGesamt() { return ::GetOffenGesamt(*this); }

std::int64_t CRechnungPosten::GetBetrag() const { return ::GetBetrag(*this); }

void CArtikel::ConvertPrices() { ::ConvertPrices(*this); }
