// The article picker: prefix matching without regard to case, a single hit at
// once, the choice among several, the messages 148 and 149, and a new article
// from the picker with "artnr" and its opening stock.
#include "editor/artikel_auswahl.h"

#include "editor/artikel_auswahl_dlg.h"
#include "editor_env.h"

namespace {

// Checks the article picker against four stored articles whose record numbers are kept for
// comparison. The tests either drive CArtikelAuswahl directly, with a search, a selection and
// Bestaetigen, or go through PickArtikel, where an editor port stands in for the dialog. The base
// SetUp has to run first, because it empties the article file and installs the ports that single
// tests then replace.
class ArtikelAuswahlTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    a100 = AddArtikel("100", "Schraube", 10);
    a101 = AddArtikel("101", "Mutter", 20);
    a2 = AddArtikel("2", "Dübel", 30);
    ab7 = AddArtikel("AB-7", "Ärmelschoner", 40);
  }
  std::int32_t a100 = 0, a101 = 0, a2 = 0, ab7 = 0;
};

TEST_F(ArtikelAuswahlTest, MatchesByPrefixWithoutRegardToCase) {
  // The typed text must be a prefix of the article number, not the reverse: "1000" finds nothing
  // although "100" is stored, and an empty text lists all four.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"10", {"100 Schraube", "101 Mutter"}},
      {"ab", {"AB-7 Ärmelschoner"}},
      {"", {"100 Schraube", "101 Mutter", "2 Dübel", "AB-7 Ärmelschoner"}},
      {"1000", {}},
  };
  for (const auto& [text, expected] : cases) {
    CArtikelAuswahl auswahl;
    auswahl.Suchen(text);
    std::vector<std::string> texts;
    for (const CArtikelAuswahl::Eintrag& e : auswahl.Eintraege()) texts.push_back(e.text);
    EXPECT_EQ(texts, expected) << text;
  }
}

TEST_F(ArtikelAuswahlTest, OneHitAtOnceSeveralThroughTheDialogNoneWithMessage149) {
  // The choose port still answers 0 here, as EditorTest installed it, so both results come from
  // the single hit alone.
  EXPECT_EQ(CArtikelAuswahlDlg::PickArtikel("2", nullptr), a2);
  EXPECT_EQ(CArtikelAuswahlDlg::PickArtikel("aB", nullptr), ab7);

  std::vector<std::int32_t> offered;
  GetEditorPorts().choose_artikel = [&](CArtikelAuswahl& a, plat::ui::Window*) {
    for (const CArtikelAuswahl::Eintrag& e : a.Eintraege()) offered.push_back(e.nummer);
    EXPECT_EQ(a.Auswahl(), 0);
    // Index 1 is the second match, so confirming yields a101 instead of the preselected a100.
    a.SetAuswahl(1);
    return a.Bestaetigen() ? 1 : 0;
  };
  EXPECT_EQ(CArtikelAuswahlDlg::PickArtikel("10", nullptr), a101);
  EXPECT_EQ(offered, (std::vector<std::int32_t>{a100, a101}));
  EXPECT_TRUE(messages.empty());

  EXPECT_EQ(CArtikelAuswahlDlg::PickArtikel("X", nullptr), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EditorString(IDS_KEIN_ARTIKEL_GEFUNDEN));
}

TEST_F(ArtikelAuswahlTest, OkWithoutSelectionShowsMessage148AndStays) {
  CArtikelAuswahl auswahl;
  auswahl.Suchen("10");
  // With -1 nothing is selected, and Gewaehlt then gives -1 rather than a record number.
  auswahl.SetAuswahl(-1);
  EXPECT_FALSE(auswahl.Bestaetigen());
  EXPECT_EQ(auswahl.Gewaehlt(), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EditorString(IDS_KEIN_ARTIKEL_GEWAEHLT));
}

TEST_F(ArtikelAuswahlTest, NewArticleIsStoredLoggedListedAndSelected) {
  Set("artnr", 500);
  Set("defmwst", 1);
  std::string proposed;
  int proposed_mwst = -1;
  GetEditorPorts().edit_artikel = [&](CArtikel& a, plat::ui::Window*) {
    proposed = a.Artikelnummer;
    proposed_mwst = a.Mwst;
    // The number differs from the proposed 500 to show which one the counter follows: 1042 moves
    // "artnr" to 1043, not to 501.
    a.Artikelnummer = "1042";
    a.SetName("Neuheit");
    // Stock is held in hundredths, so this is 12.00 pieces, which must reappear as the opening
    // entry of the stock log.
    a.Lager = 1200;
    return 1;
  };
  CArtikelAuswahl auswahl;
  auswahl.Suchen("10");
  ASSERT_TRUE(auswahl.NeuerArtikel(nullptr));
  EXPECT_EQ(proposed, "500");
  EXPECT_EQ(proposed_mwst, 1);
  ASSERT_EQ(auswahl.Eintraege().size(), 3u);
  EXPECT_EQ(auswahl.Auswahl(), 2);
  EXPECT_EQ(auswahl.Eintraege()[2].text, "1042 Neuheit");
  EXPECT_EQ(Get("artnr"), 1043);
  const std::vector<CLagerbuchEintrag> log = Lagerbuch();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Typ, CLagerbuchEintrag::kAnfangsbestand);
  EXPECT_EQ(log[0].Nummer, auswahl.Eintraege()[2].nummer);
  EXPECT_EQ(log[0].GetName(), "Neuheit");
  EXPECT_EQ(log[0].Anzahl, 1200);
  EXPECT_TRUE(log[0].Date.Equals(CDatum(15, 12, 2026)));

  GetEditorPorts().edit_artikel = [](CArtikel&, plat::ui::Window*) { return 0; };
  EXPECT_FALSE(auswahl.NeuerArtikel(nullptr));  // cancelled: nothing stored
  EXPECT_EQ(Lagerbuch().size(), 1u);
}

}  // namespace
