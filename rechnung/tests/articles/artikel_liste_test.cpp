// The article view's model: rows and their texts, the stock-log rules of new
// and edited articles, "artnr", deleting, and the list exports' bytes.
#include "views/artikel/artikel_liste.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/lagerbuch.h"
#include "listen_env.h"
#include "platform/msgbox_flags.h"

namespace {

using listentest::ListenTest;

// Reads the whole stock log from its start on each call, with no filter, so a test sees the
// entries as they stand at that moment. One entry object is used throughout, since ReadNext moves
// on from it until no entry is left.
std::vector<CLagerbuchEintrag> Lagerbuch() {
  std::vector<CLagerbuchEintrag> all;
  CLagerbuchEintrag e;
  while (e.ReadNext(nullptr, 0)) all.push_back(e);
  return all;
}

// The model's ports capture this fixture, so edit and sheet_ok take effect when the sheet is
// called, not when the model is made; a test can change them between two calls. The model must not
// outlive the fixture.
class ArtikelListeTest : public ListenTest {
 protected:
  // A model whose sheet applies the edit and whose outputs write below the test folder.
  CArtikelListe Model() {
    ArtikelPorts p;
    p.message = [this](const std::string& text, unsigned flags) { return Answer(text, flags); };
    p.edit_artikel = [this](CArtikel& a, plat::ui::Window*) {
      // Noted before the edit runs, because the edit may replace the number that the model
      // proposed.
      proposed = a.Artikelnummer;
      if (edit) edit(a);
      return sheet_ok;
    };
    p.output.message = p.message;
    p.output.save_file = [this](const std::string&, const std::string&, const std::string& name) {
      return std::optional<std::string>(std::filesystem::absolute("export-" + name).string());
    };
    p.output.open_browser = [this](const std::string& path) { opened.push_back(path); };
    p.output.print = [](const std::string&) { return 1; };
    CArtikelListe m(p);
    // Fills the rows before the model is handed out; articles added to the file later are not
    // among them.
    m.Fill();
    return m;
  }
  std::function<void(CArtikel&)> edit;
  bool sheet_ok = true;
  std::string proposed;
  std::vector<std::string> opened;
};

// Amounts between -1 and 0 need care: -50 divided by 100 is 0 and loses its sign, yet the text
// must read "-0.50".
TEST(ArtikelTexte, HundredthsFollowTheMoneyTextRule) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {1600, "16.00"}, {700, "7.00"}, {5, "0.05"}, {0, "0.00"}, {-50, "-0.50"}, {-1250, "-12.50"}, {-5, "-0.05"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatHundredths(value), text) << value;
}

TEST_F(ArtikelListeTest, RowsAreSortedByNameWithPriceRateAndStock) {
  AddArtikel("2", "Zange", 1250, 1000, 2);
  AddArtikel("1", "Ärmel", 99, -50, 1);
  AddArtikel("3", "Bohrer", 0, 0, 0);
  CArtikelListe m = Model();
  std::vector<std::vector<std::string>> rows;
  for (const views::ViewRow& r : m.List().rows) rows.push_back(r.cells);
  const std::vector<std::vector<std::string>> expected = {
      {"3", "Bohrer", "0.00 EUR", "0.00 %", "0.00 Stück"},
      {"2", "Zange", "12.50 EUR", "16.00 %", "10.00 Stück"},
      {"1", "Ärmel", "0.99 EUR", "7.00 %", "-0.50 Stück"},
  };
  EXPECT_EQ(rows, expected);  // 1252 order: "Ä" (0xC4) after "Z"
}

TEST_F(ArtikelListeTest, StockLogOnlyForNewArticlesAndChangedStock) {
  const std::int32_t nr = AddArtikel("10", "Schraube", 100, 1000);
  CArtikelListe m = Model();
  edit = [](CArtikel& a) { a.SetName("Schraube M4"); };
  ASSERT_TRUE(m.Bearbeiten(0, nullptr));
  EXPECT_TRUE(Lagerbuch().empty());
  EXPECT_EQ(m.List().rows[0].cells[1], "Schraube M4");

  // The log takes the new stock and not the difference: going from 1000 to 1250 writes 1250. The
  // change of name before it wrote nothing.
  edit = [](CArtikel& a) { a.Lager = 1250; };
  ASSERT_TRUE(m.Bearbeiten(0, nullptr));
  ASSERT_EQ(Lagerbuch().size(), 1u);
  EXPECT_EQ(Lagerbuch()[0].Anzahl, 1250);
  EXPECT_EQ(Lagerbuch()[0].Nummer, nr);
  EXPECT_EQ(Lagerbuch()[0].Typ, CLagerbuchEintrag::kAnfangsbestand);

  // A new article is logged even when its stock is 0, so its history begins with an opening entry.
  edit = [](CArtikel& a) { a.SetName("Neu"); };
  ASSERT_TRUE(m.Neu(nullptr));
  ASSERT_EQ(Lagerbuch().size(), 2u);
  EXPECT_EQ(Lagerbuch()[1].Anzahl, 0);
  EXPECT_EQ(Lagerbuch()[1].GetName(), "Neu");
  EXPECT_TRUE(Lagerbuch()[1].Date.Equals(CDatum(15, 12, 2026)));
  EXPECT_EQ(m.List().rows.back().cells[1], "Neu");  // at the end until the view opens again

  // When the sheet is cancelled, nothing may be logged and Neu reports false.
  sheet_ok = false;
  EXPECT_FALSE(m.Neu(nullptr));
  EXPECT_EQ(Lagerbuch().size(), 2u);
}

// The next number follows from what was entered, not from what was proposed. Entering "4711" gives
// 4712; "AB-7" and an empty text both give 1, even where 5 was proposed. With artnr at 0 the sheet
// opens with no number.
TEST_F(ArtikelListeTest, NewArticleNumberFollowsArtnr) {
  const struct {
    int artnr;
    const char* entered;
    const char* proposed;
    int next;
  } cases[] = {{0, "", "", 1}, {4711, "4711", "4711", 4712}, {5, "AB-7", "5", 1}, {1, "", "1", 1}};
  for (const auto& c : cases) {
    Set("artnr", c.artnr);
    CArtikelListe m = Model();
    edit = [&](CArtikel& a) { a.Artikelnummer = c.entered; };
    ASSERT_TRUE(m.Neu(nullptr));
    EXPECT_EQ(proposed, c.proposed) << c.artnr;
    EXPECT_EQ(Get("artnr"), c.next) << c.entered;
  }
}

TEST_F(ArtikelListeTest, DeleteAsksAndKeepsTheSlot) {
  AddArtikel("1", "Alpha", 100);
  AddArtikel("2", "Beta", 200);
  CArtikelListe m = Model();
  // Only the first question is answered with cancel, so the first call must leave both rows alone
  // while the second one deletes.
  answers = {plat::kIdCancel};
  EXPECT_FALSE(m.Loeschen({0, 1}));
  EXPECT_EQ(m.List().rows.size(), 2u);
  EXPECT_TRUE(m.Loeschen({0}));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("Artikel löschen"), std::string::npos);
  ASSERT_EQ(m.List().rows.size(), 1u);
  EXPECT_EQ(m.List().rows[0].cells[1], "Beta");
  CArtikel a;
  // The deleted article still loads from slot 0, only with Belegt at 0. The slots behind it
  // therefore do not move, and record numbers held elsewhere keep their meaning.
  ASSERT_EQ(a.Load(0), 1);
  EXPECT_EQ(a.Belegt, 0);
}

TEST_F(ArtikelListeTest, ExportsWrite1252WithCrLfAndTellWhere) {
  AddArtikel("7", "Größe", 1999, 300);
  CArtikelListe m = Model();
  ASSERT_EQ(m.Ausgabe(views::ListOutput::kText), 1);
  ASSERT_EQ(m.Ausgabe(views::ListOutput::kCsv), 1);
  ASSERT_EQ(m.Ausgabe(views::ListOutput::kHtml), 1);
  // Opened in binary mode so that the line ends arrive exactly as written.
  std::ifstream in("export-artikelliste.csv", std::ios::binary);
  const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The literal is split because a hex escape takes as many hex digits as follow: without the gap,
  // the "e" would be read as part of \xDF.
  EXPECT_NE(csv.find("Gr\xF6\xDF" "e"), std::string::npos);
  EXPECT_NE(csv.find("\r\n"), std::string::npos);
  EXPECT_EQ(csv.find("\xC3"), std::string::npos);  // no UTF-8
  // Text and CSV each report where the file went; the HTML list opens in the browser instead, so
  // there are two messages and one opened path.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("Textdatei erstellt"), std::string::npos);
  EXPECT_NE(messages[0].find("export-artikelliste.txt"), std::string::npos);
  EXPECT_NE(messages[1].find("CSV-Datei erstellt"), std::string::npos);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("export-artikelliste.html"), std::string::npos);
}

}  // namespace
