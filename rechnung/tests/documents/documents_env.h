// Fixtures of the document output tests: a fresh program folder for the whole
// program, no settings file and a fixed today (15.12.2026) for each test, and
// small documents and customers built in code.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/ini_settings.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "fresh_data.h"
#include "platform/clock.h"

class DocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testenv::RemoveSettings();
    testenv::FixToday();
    Set("Briefpapier", "-1");
  }
  void TearDown() override { plat::SetFixedTime(nullptr); }

  static void Set(const std::string& key, const std::string& value) {
    ASSERT_TRUE(CIniSettings().WriteString(key, value));
  }

  // Invoice 7/05 of 25.12.2005, net prices, rates 7 % and 16 %, no lines yet.
  static CRechnung Invoice() {
    CRechnung r;
    r.Extern = 7;
    r.Date = CDatum(25, 12, 2005);
    r.Bruttopreise = 0;
    r.MwSt[0] = 700;
    r.MwSt[1] = 1600;
    r.Briefpapier = -1;
    return r;
  }
  // Adds an article line in the next free slot.
  static void AddLine(CRechnung& r, const std::string& name, std::int32_t anzahl, std::int32_t preis, int mwst = 2) {
    for (CRechnungPosten& p : r.Posten) {
      if (p.Typ != CRechnungPosten::kLeer) continue;
      p.Typ = CRechnungPosten::kArtikel;
      p.Name = name;
      p.Anzahl = anzahl;
      p.Preis = preis;
      p.Mwst = mwst;
      return;
    }
  }
  static CAdresse Customer() {
    CAdresse a;
    a.SetName("Karl Beispiel");
    a.Kundennummer = "K-0815";
    a.Strasse = "Hauptstraße 1";
    a.Stadt = "12345 Musterstadt";
    a.Anrede = CAdresse::kHerr;
    return a;
  }
};
