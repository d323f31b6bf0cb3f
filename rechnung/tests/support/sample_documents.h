// Documents built in code for the list view tests: one net line of the cents
// at 19 % VAT, of a kind, paid sum and dunning fee.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/datum.h"
#include "data/rechnung.h"

namespace testenv {

// Appends the document and returns its Nummer.
inline std::int32_t AddDokument(std::int32_t kunde, std::int32_t nummer, const CDatum& date, std::int32_t cents,
                                int typ = CRechnung::kRechnung, std::int32_t bezahlt = 0, std::int32_t mahngeb = 0) {
  CRechnung r;
  r.Typ = typ;
  r.Extern = nummer;
  r.iKundennummer = kunde;
  r.Date = date;
  r.Bruttopreise = 0;
  r.MwSt[0] = 700;
  r.MwSt[1] = 1900;
  r.Bezahlt = bezahlt;
  r.Mahngeb = mahngeb;
  CRechnungPosten& p = r.Posten[0];
  p.Typ = CRechnungPosten::kArtikel;
  p.Anzahl = 100;
  p.Preis = cents;
  p.Mwst = 2;
  p.Name = "Beratung";
  EXPECT_EQ(r.Append(), 1);
  return r.Nummer;
}

}  // namespace testenv
