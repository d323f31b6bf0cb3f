// The program's settings: line-break rules, defaults, letterheads, number lists,
// dunning steps, the own bank account and the cached values.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "accessor_env.h"
#include "core/data_path.h"
#include "data/settings_rechnung.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"

namespace {

// One row of the line-break table. typed goes through set, stored is the raw value then expected
// under key, and read_back is what get must return.
struct LineBreakCase {
  const char* key;
  std::function<int(CRechnungSettings&, const std::string&)> set;
  std::function<std::string(CRechnungSettings&)> get;
  std::string typed;
  std::string stored;
  std::string read_back;
};

using Ini = CRechnungSettings;

}  // namespace

TEST_F(AccessorTest, MultiLineTextsStoreBrAndReadLineBreaks) {
  const auto agb_set = [](Ini& s, const std::string& t) { return s.SetAgb(t); };
  const auto agb_get = [](Ini& s) { return s.GetAgb(); };
  const auto mahn_set = [](Ini& s, const std::string& t) { return s.SetMahnText(1, t); };
  const auto mahn_get = [](Ini& s) { return s.GetMahnText(1); };
  const auto fuss_set = [](Ini& s, const std::string& t) { return s.SetFusszeile(0, t); };
  const auto fuss_get = [](Ini& s) { return s.GetFusszeile(0); };
  const auto mail_set = [](Ini& s, const std::string& t) { return s.SetPdfMailText(t); };
  const auto mail_get = [](Ini& s) { return s.GetPdfMailText(); };
  // For "a\r\nb\rc" the CR LF pair becomes one <br> and the lone CR is dropped, so "a<br>bc" is
  // stored and "a\nbc" is read. Two line ends in a row give two <br>, which keeps blank lines in
  // letters.
  const LineBreakCase cases[] = {
      {"AGB", agb_set, agb_get, "Zeile 1\nZeile 2", "Zeile 1<br>Zeile 2", "Zeile 1\nZeile 2"},
      {"AGB", agb_set, agb_get, "a\r\nb\rc", "a<br>bc", "a\nbc"},
      {"Fusszeile", fuss_set, fuss_get, "Bank\r\nKonto", "Bank<br>Konto", "Bank\nKonto"},
      {"MAHNTEXT1", mahn_set, mahn_get, "Hallo,\r\n\r\nGruss", "Hallo,<br><br>Gruss", "Hallo,\n\nGruss"},
      // A lone LF cannot stay in the file: it would end the value there.
      {"MAHNTEXT1", mahn_set, mahn_get, "erste\nzweite\r\ndritte", "erste<br>zweite<br>dritte",
       "erste\nzweite\ndritte"},
      {"PDFMAILTEXT", mail_set, mail_get, "anbei\n\nGruss", "anbei<br><br>Gruss", "anbei\n\nGruss"},
  };
  for (const LineBreakCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Ini ini;
    ASSERT_EQ(c.set(ini, c.typed), 1);
    // GetString reads the key without the getter's conversion back to line breaks, so a wrong
    // stored form shows even if the getter would hide it. The fallback "?" makes a key that was
    // not written fail here.
    EXPECT_EQ(ini.GetString(c.key, "?"), c.stored);
    EXPECT_EQ(c.get(ini), c.read_back);
  }
}

TEST_F(AccessorTest, MissingKeysGiveTheirDefaults) {
  Ini ini;
  EXPECT_TRUE(ini.GetAgb().starts_with("Es gelten unsere allgemeinen Liefer- und Zahlungsbedingungen."));
  EXPECT_EQ(ini.GetRechnungFeldName(0), "Lieferdatum");
  EXPECT_EQ(ini.GetRechnungFeldName(8), "Stückpreis");
  EXPECT_EQ(ini.GetRechnungFeldName(20), "ANGEBOT");
  EXPECT_EQ(ini.GetRechnungFeldName(21), "");
  // Indexes count from 0 but the visible names from 1: index 4 gives "Briefpapier 5".
  EXPECT_EQ(ini.GetBriefpapierName(0), "Briefpapier 1");
  EXPECT_EQ(ini.GetBriefpapierName(4), "Briefpapier 5");
  EXPECT_EQ(ini.GetFeld(2), "Zusatzfeld 3");
  EXPECT_EQ(ini.GetRundmailText(), "");
  EXPECT_EQ(ini.GetLogo(3), GetProgramDir() + "musterlogo.gif");
  EXPECT_EQ(ini.GetLogoProzent(1), 100);
  EXPECT_EQ(ini.GetLogoTextFontsize(0), 12);
  const std::string mahn = ini.GetMahnText(0);
  // The 18 characters are "<ANREDE>," (9), two line feeds and "sicher " (7). The 15 at the end are
  // one line feed and "Musterfirma AG".
  EXPECT_EQ(mahn.substr(0, 18), "<ANREDE>,\n\nsicher ");
  EXPECT_EQ(mahn.substr(mahn.size() - 15), "\nMusterfirma AG");
  // The built-in text must arrive with real line breaks too, just like a text read from the file.
  EXPECT_EQ(mahn.find("<br>"), std::string::npos);
  EXPECT_EQ(ini.GetMahnTage(4), 14);
  EXPECT_EQ(ini.GetMahnExemplare(2), 1);
  int l = 0, t = 0, r = 0, b = 0;
  ini.GetDruckerRand(l, t, r, b);
  EXPECT_EQ((std::array{l, t, r, b}), (std::array{20, 50, 20, 0}));
  std::array<int, Ini::kDatenfelder> fields{};
  ini.GetDatenfelder(fields);
  // The default is no plain count: indexes 6 and 13 hold 0, and indexes 9 and 10 hold 10 and 9.
  // Filling the array with index + 1 would fail.
  EXPECT_EQ(fields, (std::array<int, 14>{1, 2, 3, 4, 5, 6, 0, 7, 8, 10, 9, 11, 12, 0}));
}

TEST_F(AccessorTest, EachLetterheadFallsBackToItsOwnDefault) {
  EXPECT_EQ(Ini::LetterheadKey("Logo", 0), "Logo");
  EXPECT_EQ(Ini::LetterheadKey("Logo", 3), "Logo3");
  // The bare key belongs to letterhead 0. Letterhead 2 must not inherit 50,20 from it but give its
  // own default of 105,10.
  Set("LogoPos", "50,20");
  Ini ini;
  int x = 0, y = 0;
  ini.GetLogoPos(2, x, y);
  EXPECT_EQ(x, 105);
  EXPECT_EQ(y, 10);
  ini.GetLogoPos(0, x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 20);
  // A negative coordinate has to survive being written, and the value must land under the numbered
  // key, leaving letterhead 0 at its default.
  ASSERT_EQ(ini.SetLogoTextPos(4, -3, 7), 1);
  EXPECT_EQ(ini.GetString("LogoTextPos4", ""), "-3,7");
  ini.GetLogoTextPos(0, x, y);
  EXPECT_EQ(x, 130);
}

TEST_F(AccessorTest, SamplePictureTurnsTheTextBlockOfLetterheadZeroOff) {
  // The steps add one condition at a time. The picture file alone changes nothing, and file plus a
  // stored logo turn the block off for letterhead 0 but not for 1. An explicit LogoTextDrucken
  // then outranks both. The same object is asked throughout, so it has to notice settings changed
  // after it was made.
  Ini ini;
  EXPECT_EQ(ini.GetLogoTextDrucken(0), 1);
  WriteFile(GetProgramDir() + "muster600.gif", "GIF89a");
  EXPECT_EQ(ini.GetLogoTextDrucken(0), 1);  // no logo set yet
  Set("Logo", "logo.gif");
  EXPECT_EQ(ini.GetLogoTextDrucken(0), 0);
  EXPECT_EQ(ini.GetLogoTextDrucken(1), 1);
  Set("LogoTextDrucken", "1");
  EXPECT_EQ(ini.GetLogoTextDrucken(0), 1);
  // The picture's presence affects what GetLogoTextDrucken(0) returns, so the test takes away the
  // file it wrote.
  std::filesystem::remove(GetProgramDir() + "muster600.gif");
}

TEST_F(AccessorTest, NumberListsOverwriteOnlyTheStoredValues) {
  Set("Liste", "1;0;1");
  Set("ListeGruppen", "0;1");
  Set("DruckerRand", "10,20");
  Ini ini;
  std::array<int, Ini::kListeSpalten> columns{};
  ini.GetListeSpalten(columns);
  // "1;0;1" fills columns 0 to 2. The ones at 5, 6, 8, 11 and 12 come from the defaults, since the
  // array was handed over zeroed.
  EXPECT_EQ(columns, (std::array<int, 18>{1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0}));
  std::array<int, Ini::kListeGruppen> groups{};
  ini.GetListeGruppen(groups);
  EXPECT_EQ(groups[1], 1);
  EXPECT_EQ(std::count(groups.begin(), groups.end(), 1), 1);
  // Right and bottom start at 9 so that the zeros expected below prove the getter wrote them. With
  // a stored "10,20" the missing right margin becomes 0, not the 20 it has when the whole key is
  // missing.
  int l = 0, t = 0, r = 9, b = 9;
  ini.GetDruckerRand(l, t, r, b);
  EXPECT_EQ((std::array{l, t, r, b}), (std::array{10, 20, 0, 0}));

  columns.fill(0);
  columns[17] = 1;
  ASSERT_EQ(ini.SetListeSpalten(columns), 1);
  // Saving writes the full list of 18 values, including the zeros, so nothing is left to the
  // defaults on the next read.
  EXPECT_EQ(ini.GetString("Liste", ""), "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1");
  ASSERT_EQ(ini.SetDruckerRand(1, -2, 3, 4), 1);
  EXPECT_EQ(ini.GetString("DruckerRand", ""), "1,-2,3,4");
}

// One dunning situation: the levels switched off, the days set for level 3, and the level reached
// so far, with -1 for none. The rest is expected: whether a next level exists, the level handed
// back and how far the date moves.
struct MahnCase {
  std::vector<int> unused;
  int tage3;
  int level;
  bool found;
  int next_level;
  int days_later;
};

TEST_F(AccessorTest, NextMahnStufeSkipsLevelsNotInUse) {
  // In the second row levels 1 and 2 are off, so level 0 leads to 3 and its 30 days turn
  // 20.12.2026 into 19.01.2027. When nothing follows, the result is false and the date stays, yet
  // the level still runs on to 4, as the row starting at 2 shows.
  const MahnCase cases[] = {
      {{}, 14, -1, true, 0, 14},        // not dunned yet: reminder 14 days after the document
      {{1, 2}, 30, 0, true, 3, 30},     // levels 1 and 2 off
      {{}, 14, 4, false, 4, 0},         // after the last letter nothing follows
      {{3, 4}, 14, 2, false, 4, 0},     // no level left in use
      {{0}, 14, -1, true, 1, 14},
  };
  for (const MahnCase& c : cases) {
    SCOPED_TRACE(c.level);
    // Levels switched off by an earlier row would otherwise stay off in the file. The last row
    // expects level 1, which the second row disables.
    std::filesystem::remove(GetDataPath("data.ini"));
    Ini ini;
    for (int n : c.unused) ini.SetMahnUsed(n, 0);
    ini.SetMahnTage(3, c.tage3);
    int level = c.level;
    CDatum date(20, 12, 2026);
    CDatum expected = date;
    expected.AddDays(c.days_later);
    // Level and date are both input and output here, so they are copies made afresh for each row.
    EXPECT_EQ(ini.NextMahnStufe(level, date), c.found);
    EXPECT_EQ(level, c.next_level);
    EXPECT_TRUE(date.Equals(expected)) << date.Format();
  }
}

TEST_F(AccessorTest, OwnBankAccountRoundTrip) {
  Ini ini;
  EXPECT_EQ(ini.GetEigeneBank().GetBlz(), "");
  CBankKonto konto;
  konto.SetBlz("000 000 00");
  konto.SetKto("0123");
  // A semicolon separates the fields of the stored value, so one inside the name has to be dropped
  // or the bank name would shift to another field.
  konto.Inhaber = "Muster; Söhne GmbH und Partner Gesellschaft";
  konto.Bank = "Musterbank";
  ASSERT_EQ(ini.SetEigeneBank(konto), 1);
  // The bank code loses its blanks, the account number keeps its leading zero, and the holder's
  // name is stored at full length.
  EXPECT_EQ(ini.GetString("bank", ""), "00000000;0123;Muster Söhne GmbH und Partner Gesellschaft;Musterbank");
  const CBankKonto back = ini.GetEigeneBank();
  EXPECT_EQ(back.GetBlz(), "00000000");
  EXPECT_EQ(back.GetKto(), "0123");
  // The name comes back shorter than it was stored: "Gesellschaft" is cut off on the way from the
  // file to GetInhaber.
  EXPECT_EQ(back.GetInhaber(), "Muster Söhne GmbH und Partner");
  EXPECT_EQ(back.GetBank(), "Musterbank");
}


TEST_F(AccessorTest, CachedValuesChangeOnlyOnReload) {
  EXPECT_EQ(GetMwstSatz(2, 0), 1600);
  // These writes go to the file past the cached values, so the calls with 0 as last argument still
  // return the old ones.
  ASSERT_TRUE(CIniSettings().WriteInt("mwst1", 1900));
  ASSERT_TRUE(CIniSettings().WriteInt("mwst0", 1000));
  ASSERT_TRUE(CIniSettings().WriteInt("Bruttopreise", 1));
  EXPECT_EQ(GetMwstSatz(2, 0), 1600);
  EXPECT_EQ(IsBruttopreise(0), 0);
  // A last argument of 1 reloads. The rate for index 1 is then new as well, although it is asked
  // for with 0.
  EXPECT_EQ(GetMwstSatz(2, 1), 1900);
  EXPECT_EQ(GetMwstSatz(1, 0), 1000);
  // Index 1 reads mwst0 and index 2 reads mwst1, while 0 means no tax. An index beyond the rates,
  // such as 7, gives the same rate as 2.
  EXPECT_EQ(GetMwstSatz(7, 0), 1900);
  EXPECT_EQ(GetMwstSatz(0, 0), 0);
  EXPECT_EQ(IsBruttopreise(1), 1);

  RecordingFill combo;
  // The old entry has to vanish, which shows that filling clears the box first. Rates are held in
  // hundredths of a percent, so 1900 appears as "19.00 %".
  combo.items = {"alt"};
  FillMwstCombo(combo);
  EXPECT_EQ(combo.items, (std::vector<std::string>{"Keine MwSt.", "10.00 %", "19.00 %"}));
}

TEST_F(AccessorTest, AdminFlagAndPdfPath) {
  // An argument of 1 or 0 sets the flag and -1 just asks for it. The flag outlives the call, and
  // the test leaves it at 0.
  EXPECT_EQ(AdminFlag(1), 1);
  EXPECT_EQ(AdminFlag(-1), 1);
  EXPECT_EQ(AdminFlag(0), 0);
  EXPECT_EQ(AdminFlag(-1), 0);
  EXPECT_EQ(GetPdfPath("Rechnung 7.pdf"), GetProgramDir() + "pdf/Rechnung 7.pdf");
}

// The places of what the program writes while it runs: beside the program in a
// user's installation; in a machine installation, whose data folder the users
// share, the bank files in that folder and PDF files in the documents folder.
TEST_F(AccessorTest, AMachineInstallationWritesWhereItsUsersMay) {
  namespace fs = std::filesystem;
  const std::string data = GetProgramDir() + "daten";
  const std::string documents = plat::GetSpecialFolder(plat::SpecialFolder::Documents);
  EXPECT_FALSE(IsMachineInstallation());
  EXPECT_EQ(GetRunFilePath("finparam.dat"), "finparam.dat");
  if (!plat::ShareFolderWithUsers(data)) GTEST_SKIP() << "die Gruppe \"users\" ist hier nicht zu vergeben";
  // The answers are taken while the folder is shared, because the next step takes the sharing
  // back. Restoring the mode before the checks also keeps a failed one from leaving the folder
  // shared.
  const bool machine = IsMachineInstallation();
  const std::string run = GetRunFilePath("protokoll.txt"), pdf = GetPdfPath("RN000126.pdf");
  fs::permissions(data, fs::perms(0755), fs::perm_options::replace);
  EXPECT_TRUE(machine);
  EXPECT_EQ(run, data + "/protokoll.txt");
  EXPECT_EQ(pdf, documents + "/RN000126.pdf");
  EXPECT_FALSE(IsMachineInstallation());  // a folder without the group's mode is a user's
}
