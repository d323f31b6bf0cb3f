// The settings sheet's driver: cancel writes nothing, OK writes every value,
// the password keeps its stored form, the price-mode switch asks and converts.
#include <vector>

#include "core/ini_settings.h"
#include "data/artikel.h"
#include "data/program_password.h"
#include "data/settings_rechnung.h"
#include "platform/msgbox_flags.h"
#include "settings/settings_sheet.h"
#include "settings/settings_strings.h"
#include "sheet_env.h"
#include "testsupport/password_hash.h"

namespace {

// Changes a value on every page.
void ChangeEveryPage(SettingsSheetValues& v) {
  // The price mode and the new password stay as loaded, so an OK after this change stores the
  // values as set here and calls for no conversion.
  v.gruppen.gruppen[3] = {"Stammkunden", 7};
  v.gruppen.laender[99] = {"Island", 12};
  v.optionen.waehrung = "CHF";
  v.optionen.mwst0 = 250;
  v.optionen.mwst1 = 810;
  v.optionen.porto = 495;
  v.optionen.portomwst = 0;
  v.optionen.felder = {"Geburtstag", "Branche", "Vertreter"};
  v.optionen.frist = 30;
  v.drucken = {15, 40, 12, 8, 2, 1};
  v.agb.agb = "Zahlbar sofort.\nGerichtsstand Köln.";
  v.agb.endtexte[1] = "Vielen Dank für Ihren Einkauf.";
  v.felder.namen[0] = "Versanddatum";
  v.felder.namen[20] = "Übertrag";
  v.felder.adresse_rechts = 1;
  v.felder.land_drucken = 1;
  v.felder.artnr_drucken = 1;
  v.felder.rabatt_drucken = 0;
  v.felder.porto_drucken = 0;
  v.felder.mwst_drucken = 2;
  v.felder.exemplare = 3;
  v.pdf_mail_text = "Sehr geehrte Damen und Herren,\nanbei die Rechnung.";
  v.mahnungen.stufen[4] = {1, 21, 1250, "Letzte Mahnung an %NAME%", 2};
  v.bank = {"37040044", "532013000", "MUSTERMANN GMBH", "Commerzbank Köln", "nutzer7", "kunde-12", "https://bank.example/hbci"};
}

// Stands in for the user: run_sheet plays the dialog, edits the values in place and returns ok,
// while ask gives the same answer to each question. A test that wants to know which questions came
// passes a vector as asked, which must outlive the returned ports.
SettingsSheetPorts Ports(bool ok, std::function<void(SettingsSheetValues&)> change, std::vector<int>* asked = nullptr,
                         int answer = plat::kIdYes) {
  SettingsSheetPorts p;
  // Captured by value because the lambda is returned inside p; references to the parameters would
  // dangle.
  p.run_sheet = [ok, change](SettingsSheetValues& v) {
    // The change is made even when ok is false, so a cancelled run really holds altered values. An
    // empty function is skipped, since calling it would throw.
    if (change) change(v);
    return ok;
  };
  p.ask = [asked, answer](const std::string& text, unsigned) {
    // Questions are recognised by their full text and recorded by id. A text that is none of these
    // three is answered but not recorded.
    for (int id : {IDS_UMSTELLUNG_BRUTTO, IDS_UMSTELLUNG_NETTO, IDS_PORTO_NEU})
      if (asked && text == SettingsString(id)) asked->push_back(id);
    return answer;
  };
  return p;
}

TEST_F(SheetTest, CancelAfterChangesOnEveryPageLeavesEveryFileAsItWas) {
  ASSERT_TRUE(RunSettingsSheet(Ports(true, nullptr)));  // the files exist with their defaults
  const std::vector<std::string> files{"data.ini", "kgruppen.txt", "laender.txt", "endtext.txt"};
  std::vector<std::string> before;
  // ReadFile gives an empty string for a file that does not exist, so without the OK run above
  // there would be no stored defaults to compare with.
  for (const auto& f : files) before.push_back(ReadFile(f));
  EXPECT_FALSE(RunSettingsSheet(Ports(false, ChangeEveryPage)));
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadFile(files[i]), before[i]) << files[i];
}

TEST_F(SheetTest, OkWritesEveryValueOfEveryPage) {
  // Starting from the loaded values lets the comparison cover the entries that ChangeEveryPage
  // leaves alone as well as those it sets.
  SettingsSheetValues want = LoadSettingsSheetValues();
  ChangeEveryPage(want);
  ASSERT_TRUE(RunSettingsSheet(Ports(true, ChangeEveryPage)));
  // Loads the values anew instead of looking at those the sheet held, so they must have been
  // stored.
  const SettingsSheetValues got = LoadSettingsSheetValues();
  for (int i = 0; i < GruppenPageValues::kEntries; ++i) {
    EXPECT_EQ(got.gruppen.gruppen[i].text, want.gruppen.gruppen[i].text);
    EXPECT_EQ(got.gruppen.gruppen[i].picture, want.gruppen.gruppen[i].picture);
    EXPECT_EQ(got.gruppen.laender[i].text, want.gruppen.laender[i].text);
  }
  EXPECT_EQ(got.optionen.waehrung, "CHF");
  EXPECT_EQ(got.optionen.mwst0, 250);
  EXPECT_EQ(got.optionen.mwst1, 810);
  EXPECT_EQ(got.optionen.porto, 495);
  EXPECT_EQ(got.optionen.portomwst, 0);
  EXPECT_EQ(got.optionen.felder, want.optionen.felder);
  EXPECT_EQ(got.optionen.frist, 30);
  // The same order as in the assignment of v.drucken; all six numbers differ, so two swapped
  // fields would show.
  EXPECT_EQ(std::vector<int>({got.drucken.rand_links, got.drucken.rand_oben, got.drucken.rand_rechts,
                              got.drucken.rand_unten, got.drucken.briefpapier, got.drucken.multipapier}),
            std::vector<int>({15, 40, 12, 8, 2, 1}));
  EXPECT_EQ(got.agb.agb, want.agb.agb);
  EXPECT_EQ(got.agb.endtexte, want.agb.endtexte);
  EXPECT_EQ(got.felder.namen, want.felder.namen);
  EXPECT_EQ(std::vector<int>({got.felder.adresse_rechts, got.felder.land_drucken, got.felder.artnr_drucken,
                              got.felder.rabatt_drucken, got.felder.porto_drucken, got.felder.mwst_drucken,
                              got.felder.exemplare}),
            std::vector<int>({1, 1, 1, 0, 0, 2, 3}));
  EXPECT_EQ(got.pdf_mail_text, want.pdf_mail_text);
  const MahnStufeValues& m = got.mahnungen.stufen[4];
  EXPECT_EQ(std::vector<int>({m.used, m.tage, m.gebuehr, m.exemplare}), std::vector<int>({1, 21, 1250, 2}));
  EXPECT_EQ(m.text, "Letzte Mahnung an %NAME%");
  EXPECT_EQ(got.bank.blz, "37040044");
  EXPECT_EQ(got.bank.kto, "532013000");
  EXPECT_EQ(got.bank.inhaber, "MUSTERMANN GMBH");
  EXPECT_EQ(got.bank.bank, "Commerzbank Köln");
  EXPECT_EQ(got.bank.benutzer, "nutzer7");
  EXPECT_EQ(got.bank.kunden_id, "kunde-12");
  EXPECT_EQ(got.bank.url, "https://bank.example/hbci");
  // The ids are kept scrambled, never in the clear; the caches follow the file.
  EXPECT_NE(CIniSettings().GetString("Benutzer", ""), "nutzer7");
  // The last argument 0 takes the cached value, where Reload passes 1 to read it again. The test
  // itself calls no Reload after the OK.
  EXPECT_EQ(GetMwstSatz(2, 0), 810);
  EXPECT_EQ(GetPortoMwst(0), 0);
}

TEST_F(SheetTest, BankTextsAreCutToWhatTheAccountBlockHolds) {
  // Round brackets give thirty times A; curly ones would give a string of two characters.
  const std::string long30(30, 'A');
  ASSERT_TRUE(RunSettingsSheet(Ports(true, [&](SettingsSheetValues& v) {
    v.bank.inhaber = long30;
    v.bank.bank = "Ä" + long30;
    v.bank.benutzer = long30;
    v.bank.kunden_id = "k" + long30;
  })));
  const SettingsSheetValues got = LoadSettingsSheetValues();
  EXPECT_EQ(got.bank.inhaber, std::string(29, 'A'));
  // 31 characters go in and 27 come back, fewer than the 29 of the other three texts; the umlaut
  // must survive the cut whole.
  EXPECT_EQ(got.bank.bank, "Ä" + std::string(26, 'A'));
  EXPECT_EQ(got.bank.benutzer, std::string(29, 'a'));  // scrambled ids come back in lower case
  // The leading k counts towards the 29 characters, which leaves 28 of the 30 letters behind it.
  EXPECT_EQ(got.bank.kunden_id, "k" + std::string(28, 'a'));
}

TEST_F(SheetTest, PasswordReachesThePageOnlyAsSetAndIsStoredHashed) {
  ASSERT_TRUE(SetLockPassword("Geheim"));
  const std::string stored = GetLockPassword();
  SettingsSheetValues seen;
  ASSERT_TRUE(RunSettingsSheet(Ports(true, [&](SettingsSheetValues& v) { seen = v; })));
  EXPECT_TRUE(seen.optionen.passwort_gesetzt);
  // The optional has three cases: no value keeps the stored hash, a text replaces it, and an empty
  // text removes the password.
  EXPECT_FALSE(seen.optionen.neues_passwort.has_value());
  EXPECT_EQ(GetLockPassword(), stored);  // untouched: the very same hash

  ASSERT_TRUE(RunSettingsSheet(Ports(true, [](SettingsSheetValues& v) { v.optionen.neues_passwort = "Neu"; })));
  const std::string renewed = GetLockPassword();
  EXPECT_TRUE(testsupport::IsArgon2idString(renewed)) << renewed;  // a hash and nothing beside it
  EXPECT_NE(renewed, stored);
  // Set as "Neu" and accepted as "neu": the check ignores case.
  EXPECT_TRUE(CheckLockPassword("neu"));
  EXPECT_FALSE(CheckLockPassword("Geheim"));

  // An empty string is still a value, so this clears the password where a missing value would keep
  // it.
  ASSERT_TRUE(RunSettingsSheet(Ports(true, [](SettingsSheetValues& v) { v.optionen.neues_passwort = ""; })));
  EXPECT_EQ(GetLockPassword(), "");
  EXPECT_FALSE(LoadSettingsSheetValues().optionen.passwort_gesetzt);
}

// ASSERT_TRUE needs a function returning void and leaves only this helper on failure, not the
// calling test.
void AddArticle(std::int32_t price) {
  CArtikel a;
  a.SetName("Schraube");
  a.Preis[0] = price;
  // Tax class 2 sets the rate for the conversion: at 16 % a net 1000 becomes a gross 1160.
  a.Mwst = 2;
  ASSERT_TRUE(a.Append());
}

std::int32_t FirstPrice() {
  CArtikel a;
  // EXPECT_TRUE, because ASSERT_TRUE cannot be used in a function that returns a value. Index 0 is
  // the article just added, as SetUp removes the article file.
  EXPECT_TRUE(a.Load(0));
  return a.Preis[0];
}

// Writes the mode past the sheet, so no question is asked and no price converted; Reload then
// brings the cached mode into line.
void SetMode(int brutto) {
  CRechnungSettings().Set(settings::kBruttopreise, brutto);
  SheetTest::Reload();
}

TEST_F(SheetTest, PriceModeWithEmptyFilesAsksOnlyForThePostage) {
  CRechnungSettings().Set(settings::kPorto, 1000);
  std::vector<int> asked;
  ASSERT_TRUE(RunSettingsSheet(Ports(true, [](SettingsSheetValues& v) { v.optionen.bruttopreise = 1; }, &asked)));
  // With no articles there are no prices to convert, but a postage is set, so its question alone
  // remains.
  EXPECT_EQ(asked, std::vector<int>{IDS_PORTO_NEU});
  EXPECT_EQ(CRechnungSettings().Get(settings::kPorto), 1160);  // class-2 rate 16 %
}

TEST_F(SheetTest, PriceModeNoKeepsArticlesYesConvertsEachWay) {
  AddArticle(1000);
  std::vector<int> asked;
  ASSERT_TRUE(RunSettingsSheet(
      Ports(true, [](SettingsSheetValues& v) { v.optionen.bruttopreise = 1; }, &asked, plat::kIdNo)));
  EXPECT_EQ(asked, std::vector<int>{IDS_UMSTELLUNG_BRUTTO});  // no postage set: 275 is not asked
  // No refuses only the conversion: the price stays 1000 while the new mode is stored all the
  // same.
  EXPECT_EQ(FirstPrice(), 1000);
  EXPECT_EQ(IsBruttopreise(0), 1);

  // Back to net prices with the article still at 1000, so that the next switch starts from a net
  // price.
  SetMode(0);
  asked.clear();
  const auto to = [](int mode) { return [mode](SettingsSheetValues& v) { v.optionen.bruttopreise = mode; }; };
  ASSERT_TRUE(RunSettingsSheet(Ports(true, to(1), &asked)));
  EXPECT_EQ(FirstPrice(), 1160);
  ASSERT_TRUE(RunSettingsSheet(Ports(true, to(0), &asked)));
  // The way back divides by the same rate: 1160 / 1.16 = 1000, with nothing lost to rounding.
  EXPECT_EQ(FirstPrice(), 1000);
  // The list was not cleared between the two runs, so it holds one question for each direction, in
  // order. The extra brackets keep the macro from splitting its argument at the comma.
  EXPECT_EQ(asked, (std::vector<int>{IDS_UMSTELLUNG_BRUTTO, IDS_UMSTELLUNG_NETTO}));
}

}  // namespace
