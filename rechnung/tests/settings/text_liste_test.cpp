// Text lists: reading CR LF and LF files, defaults of a missing file, saving, and
// filling combo and list boxes.
#include <functional>

#include "accessor_env.h"
#include "data/land_text.h"
#include "data/text_liste.h"
#include "platform/codec.h"
#include "testsupport/odd_files.h"

class TextListe : public AccessorTest {
 protected:
  void SetUp() override {
    AccessorTest::SetUp();
    std::error_code ec;
    for (const char* f : {"laender.txt", "kgruppen.txt", "endtext.txt"}) std::filesystem::remove(GetDataPath(f), ec);
  }
};

TEST_F(TextListe, ReadsLinesWithCrLfOrLf) {
  for (const char* eol : {"\r\n", "\n"}) {
    SCOPED_TRACE(eol == std::string("\n") ? "LF" : "CR LF");
    const std::string e = eol;
    WriteFile(GetDataPath("kgruppen.txt"), "1;Eins;0" + e + "  3; mit Blanks ;7  " + e + e + "5" + e +
                                               "9;Stammkunde" + e + "12;" + plat::ToCp1252("Großhändler") +
                                               ";0" + e);
    CGruppenListe liste;
    EXPECT_EQ(liste.GetText(0), "Eins");
    EXPECT_EQ(liste.GetSymbol(0), 1);
    EXPECT_EQ(liste.GetText(1), " mit Blanks ");  // only the ends of the line are trimmed
    EXPECT_EQ(liste.GetSymbol(2), -1);            // empty line: slot stays reset
    EXPECT_EQ(liste.GetText(2), "");
    EXPECT_EQ(liste.GetSymbol(3), 5);
    EXPECT_EQ(liste.GetText(3), "");
    EXPECT_EQ(liste.GetText(5), "Großhändler");
    EXPECT_EQ(liste.GetSymbol(5), 12);
    EXPECT_EQ(liste.GetText(6), "");  // no defaults once the file exists
  }
}

TEST_F(TextListe, MissingFilesGiveTheDefaults) {
  CGruppenListe gruppen;
  EXPECT_EQ(gruppen.GetText(0), "Gruppe 1");
  EXPECT_EQ(gruppen.GetText(99), "Gruppe 100");
  EXPECT_EQ(gruppen.GetSymbol(99), 9);
  EXPECT_EQ(gruppen.GetText(100), "");
  CLaenderListe laender;
  EXPECT_EQ(laender.GetText(1), "Österreich");
  EXPECT_EQ(laender.GetSymbol(2), 127);
  EXPECT_EQ(laender.GetText(3), "Freies Feld");
  EXPECT_EQ(laender.GetSymbol(3), -1);
  EXPECT_EQ(GetLandText(0), "Deutschland");
  CEndtextListe endtexte;
  EXPECT_EQ(endtexte.GetText(2), "Betrag dankend erhalten.");
  EXPECT_EQ(endtexte.GetText(4), "Freier Text 5");
  EXPECT_FALSE(std::filesystem::exists(GetDataPath("endtext.txt")));
}

TEST_F(TextListe, SaveWritesCountLinesWithoutSemicolonsInTheTexts) {
  CEndtextListe liste;
  liste.SetText(0, "Zahlbar; sofort");
  liste.SetSymbol(0, 4);
  liste.SetText(200, "ignoriert");
  ASSERT_EQ(liste.Save(), 1);
  const std::string bytes = ReadFile(GetDataPath("endtext.txt"));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 30);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 30);
  EXPECT_EQ(bytes.substr(0, 22), "4;Zahlbar sofort;0\r\n-1");
  EXPECT_NE(bytes.find(plat::ToCp1252("-1;Bitte überweisen Sie den Betrag innerhalb 14 Tagen auf unser Konto.;0\r\n")),
            std::string::npos);
  CEndtextListe back;
  EXPECT_EQ(back.GetText(0), "Zahlbar sofort");
  EXPECT_EQ(back.GetSymbol(0), 4);
  EXPECT_EQ(back.GetText(29), "Freier Text 30");
}

TEST_F(TextListe, SavedCountryNamesReachTheCustomerTexts) {
  CLaenderListe liste;
  liste.SetText(5, "Dänemark");
  ASSERT_EQ(liste.Save(), 1);
  EXPECT_EQ(GetLandText(5), "Dänemark");
}

TEST_F(TextListe, FillsCombosAndListBoxes) {
  WriteFile(GetDataPath("endtext.txt"), "3;Bar;0\r\n-1;;0\r\n7;Karte;0\r\n");
  CEndtextListe liste;
  RecordingFill combo;
  liste.FillCombo(combo, 0);
  EXPECT_EQ(combo.items, (std::vector<std::string>{"Bar|3|0", "Karte|7|2"}));
  liste.FillCombo(combo, 1);
  EXPECT_EQ(combo.items.size(), 30u);
  liste.FillListBox(combo);
  EXPECT_EQ(combo.items[1], "|-1|1");
  EXPECT_EQ(combo.items.size(), 30u);
  liste.FillTextCombo(combo);
  EXPECT_EQ(combo.items.size(), 30u);
  EXPECT_EQ(combo.items[2], "Karte");
}

// One closing text read alone is the text a loaded list gives for its slot: the
// defaults without a file, the file's line (trimmed, blank, short of lines)
// with one, nothing when the file cannot be read.
TEST_F(TextListe, OneClosingTextIsTheLoadedListsText) {
  const std::string path = GetDataPath("endtext.txt");
  struct Case {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"no file", [] {}},
      {"lines", [&] { WriteFile(path, "1;Bar;0\r\n\r\n  2;" + plat::ToCp1252("Grüße") + " ;0 \n;;\n5\r\n"); }},
      {"a folder", [&] { std::filesystem::create_directory(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(path);
    c.make();
    const CEndtextListe liste;
    for (int slot : {-1, 0, 1, 2, 3, 4, 5, 29, 30, 199, 200})
      EXPECT_EQ(CEndtextListe::LoadText(slot), liste.GetText(slot)) << slot;
  }
  std::filesystem::remove_all(path);
}

// A FIFO, a device, a folder or a file beyond 4 MB in a list's place is not
// read: the list has no texts (as for a file that cannot be read), at once.
TEST_F(TextListe, AListThatIsNoRegularFileOrTooLargeIsNotRead) {
  const std::string path = GetDataPath("kgruppen.txt");
  for (const testsupport::OddFile& c : testsupport::OddFiles()) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(path));
    CGruppenListe liste;
    EXPECT_EQ(liste.Load(), 0);
    EXPECT_EQ(liste.GetText(0), "");
    testsupport::RemoveOddFile(path);
  }
  std::ofstream(path, std::ios::binary) << "1;Eins;0\r\n" << std::string((std::size_t{4} << 20) - 10, ' ');
  CGruppenListe at_the_bound;
  EXPECT_EQ(at_the_bound.GetText(0), "Eins");
  std::filesystem::remove(path);
}
