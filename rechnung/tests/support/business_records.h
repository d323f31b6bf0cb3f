// Customers, articles and documents the view tests build in code: a customer
// whose number is the first three letters of its name, an article of one price,
// and a document of net prices at 7 % and 19 % VAT with one article line
// "Beratung" of a single piece, stored or not.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/datum.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/rechnung.h"

namespace testenv {

// Appends the customer; returns its record number.
inline std::int32_t AddKunde(const std::string& name) {
  CAdresse a;
  a.Kundennummer = name.substr(0, 3);
  a.SetName(name);
  EXPECT_EQ(a.Append(), 1);
  return a.Nummer;
}

// Appends the article of the first price, stock and VAT slot; returns its record number.
inline std::int32_t AddArtikel(const std::string& nummer, const std::string& name, std::int32_t preis,
                               std::int32_t lager, int mwst) {
  CArtikel a;
  a.Artikelnummer = nummer;
  a.SetName(name);
  a.Preis[0] = preis;
  a.Lager = lager;
  a.Mwst = mwst;
  EXPECT_EQ(a.Append(), 1);
  return a.Nummer;
}

// A document of the customer, not stored yet: one line of the cents at the VAT slot.
inline CRechnung NetDokument(std::int32_t kunde, std::int32_t nummer, const CDatum& date, std::int32_t cents,
                             int mwst, int typ = CRechnung::kRechnung, std::int32_t bezahlt = 0) {
  CRechnung r;
  r.Typ = typ;
  r.Extern = nummer;
  r.iKundennummer = kunde;
  r.Date = date;
  r.Bruttopreise = 0;
  r.MwSt[0] = 700;
  r.MwSt[1] = 1900;
  r.Bezahlt = bezahlt;
  CRechnungPosten& p = r.Posten[0];
  p.Typ = CRechnungPosten::kArtikel;
  p.Anzahl = 100;
  p.Preis = cents;
  p.Mwst = mwst;
  p.Name = "Beratung";
  return r;
}

// Appends a document of one net line at 19 % VAT with the paid sum and dunning
// fee; returns its record number.
inline std::int32_t AddDokument(std::int32_t kunde, std::int32_t nummer, const CDatum& date, std::int32_t cents,
                                int typ = CRechnung::kRechnung, std::int32_t bezahlt = 0, std::int32_t mahngeb = 0) {
  CRechnung r = NetDokument(kunde, nummer, date, cents, 2, typ, bezahlt);
  r.Mahngeb = mahngeb;
  EXPECT_EQ(r.Append(), 1);
  return r.Nummer;
}

}  // namespace testenv
