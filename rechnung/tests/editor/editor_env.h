// Fixtures of the editor tests: empty business files and settings, a fixed today
// (15.12.2026), ports that record every message and answer from a script, and
// articles, customers and documents built in code.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "business_records.h"
#include "core/ini_settings.h"
#include "data/adresse.h"
#include "data/artikel.h"
#include "data/lagerbuch.h"
#include "data/rechnung.h"
#include "data/settings_cache.h"
#include "data/tables.h"
#include "editor/editor_ports.h"
#include "editor/rechnung_edit_model.h"
#include "fresh_data.h"
#include "message_script.h"
#include "platform/clock.h"
#include "res/editor_strings.h"

// Gives each editor test empty files, default settings and scripted ports, so that editor code
// runs without opening a dialog. SetUp clears the stored state before it installs the ports; a
// test then replaces single ports through GetEditorPorts or sets next_text and on_document, which
// are read only when the port is called. Messages go to the inherited Answer, and printed document
// numbers collect in printed.
class EditorTest : public ::testing::Test, protected testenv::MessageScript {
 protected:
  void SetUp() override {
    testenv::StartFresh({&g_AdressDatei, &g_RechnungDatei, &g_ArtikelDatei, &g_LagerbuchDatei});
    testenv::RemoveSettings();
    ReloadSettings();
    EditorPorts p;
    p.message = [this](const std::string& text, unsigned flags) { return Answer(text, flags); };
    p.edit_document = [this](CRechnungEditModel& m, plat::ui::Window*) { return on_document ? on_document(m) : 1; };
    // Document, line, text and print ports confirm with 1 by default, while the picker, article
    // and gross-price ports below cancel with 0.
    p.edit_item = [](CRechnungItemModel&, plat::ui::Window*) { return 1; };
    p.edit_text = [this](std::string& text, plat::ui::Window*) {
      text = next_text;
      return 1;
    };
    p.choose_artikel = [](CArtikelAuswahl&, plat::ui::Window*) { return 0; };
    p.edit_artikel = [](CArtikel&, plat::ui::Window*) { return 0; };
    p.brutto_eingabe = [](CBruttoEingabe&, plat::ui::Window*) { return 0; };
    p.print = [this](CRechnung& r) {
      printed.push_back(r.Extern);
      return 1;
    };
    SetEditorPorts(std::move(p));
  }
  void TearDown() override {
    // The installed lambdas hold this fixture's pointer, so they must be gone before it is
    // destroyed.
    SetEditorPorts(DefaultEditorPorts());
    plat::SetFixedTime(nullptr);
  }

  static void ReloadSettings() {
    IsBruttopreise(1);
    GetMwstSatz(1, 1);
    GetPortoMwst(1);
  }
  static void Set(const std::string& key, int value) {
    // A failed write leaves only this helper, before the reload; the calling test is marked failed
    // but runs on.
    ASSERT_TRUE(CIniSettings().WriteInt(key, value));
    ReloadSettings();
  }
  // The unusual default makes a missing key distinguishable from a stored 0.
  static int Get(const std::string& key) { return CIniSettings().GetInt(key, -999); }

  // An article appended to "artikel.dat"; returns its record number.
  static std::int32_t AddArtikel(const std::string& nummer, const std::string& name, std::int32_t preis, int mwst = 2,
                                 std::int32_t lager = 0) {
    // Stock and tax class change places in this call; both are integers, so a mix-up would still
    // compile.
    return testenv::AddArtikel(nummer, name, preis, lager, mwst);
  }
  static CArtikel Artikel(std::int32_t nummer) {
    CArtikel a;
    EXPECT_EQ(a.LoadByNummer(nummer), 1);
    return a;
  }
  static std::vector<CLagerbuchEintrag> Lagerbuch() {
    std::vector<CLagerbuchEintrag> entries;
    CLagerbuchEintrag e;
    while (e.ReadNext(nullptr, 0)) entries.push_back(e);
    return entries;
  }
  // A stored document of the kind with the number.
  static void AddDokument(std::int32_t nummer, int typ = CRechnung::kRechnung) {
    CRechnung r = Neu();
    r.Typ = typ;
    r.Extern = nummer;
    EXPECT_EQ(r.Append(), 1);
  }
  // A new document as the address view makes it: net prices, 7 % and 16 %.
  static CRechnung Neu() {
    CRechnung r;
    r.Bruttopreise = 0;
    // Rates are in hundredths of a percent, and the tax class of a line counts from 1: class 2
    // means MwSt[1], 16.00 %.
    r.MwSt[0] = 700;
    r.MwSt[1] = 1600;
    return r;
  }
  static void AddLine(CRechnung& r, std::int32_t artikel, std::int32_t anzahl, std::int32_t preis = 1000) {
    // Fills the first empty line and stops; if none is empty, the document stays unchanged without
    // an error.
    for (CRechnungPosten& p : r.Posten) {
      if (p.Typ != CRechnungPosten::kLeer) continue;
      p.Typ = CRechnungPosten::kArtikel;
      // Takes the record number that AddArtikel returns, not the article number as text.
      p.iArtikelnummer = artikel;
      // Quantities are in hundredths: 150 means 1.50 pieces.
      p.Anzahl = anzahl;
      p.Geliefert = anzahl;
      p.Preis = preis;
      p.Mwst = 2;
      p.Name = "Posten " + std::to_string(anzahl);
      return;
    }
  }

  std::string next_text = "Textzeile";
  std::vector<std::int32_t> printed;
  std::function<int(CRechnungEditModel&)> on_document;
};
