// "finparam.dat" and "finblz.dat": stored bytes, look-ups and the bank-list import.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "hbci/bank_list_import.h"
#include "hbci/fin_blz.h"
#include "hbci/fin_param.h"
#include "hbci_test_support.h"
#include "platform/clock.h"
#include "testsupport/odd_files.h"

namespace {

// Each test works on files in its own temporary folder and checks the raw bytes, because the
// record layout on disk must stay as it is for files already written.
class HbciBankFiles : public InTempDir {
 protected:
  // The two file objects are global and outlive the test. They are reset before the folder is torn
  // down, so that the next test does not go on with a file of this one.
  void TearDown() override {
    g_FinParamDatei.Reset();
    g_FinBlzDatei.Reset();
    InTempDir::TearDown();
  }
  // A missing file reads as empty, just like one of zero length.
  std::string FileBytes(const char* name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Reads four bytes, lowest first, whatever the byte order of the machine: F4 01 00 00 gives 500.
  // The cast keeps bytes above 127 from being extended with their sign.
  static std::int32_t Int(const std::string& b, std::size_t at) {
    std::int32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
  }
  // Reads up to the first zero byte, so an expected text also proves that the field is terminated.
  static std::string Text(const std::string& b, std::size_t at) { return std::string(b.c_str() + at); }
  // Binary mode keeps line ends and single bytes such as \xFC as given.
  void WriteList(const std::string& text) {
    std::ofstream out(dir_ / "liste.csv", std::ios::binary);
    out << text;
  }
};

// The account number goes through its setter, which removes leading zeros; the other fields are
// assigned as they are.
CFinParamRecord MakeParam(const char* blz, const char* user, const char* account, const char* system_id) {
  CFinParamRecord r;
  r.bankleitzahl = blz;
  r.benutzerkennung = user;
  r.SetKontonummer(account);
  r.kundensystem_id = system_id;
  return r;
}

}  // namespace

// Leading zeros go, those inside would stay, and "000" leaves nothing. The setter also cuts to 11
// digits: 1234567890123 becomes 12345678901.
TEST(HbciKeepDigits, DigitsWithoutLeadingZeros) {
  EXPECT_EQ(KeepDigits("000123-45 6"), "123456");
  EXPECT_EQ(KeepDigits("000"), "");
  CFinParamRecord r;
  r.SetKontonummer("0001234567890123");
  EXPECT_EQ(r.GetKontonummer(), "12345678901");
}

// Fixes the offsets of the record in the file. A failure here means that existing files would be
// read wrongly, so the numbers must not simply be adapted.
TEST_F(HbciBankFiles, ParameterRecordBytes) {
  plat::LocalTime now{2026, 3, 15, 10, 0, 0, 0};
  // The clock stands still only while the record is created and runs again before it is saved: the
  // date in the file must come from the creation.
  plat::SetFixedTime(&now);
  CFinParamRecord r = MakeParam("12345678", "User1", "0001234567", "SYS42");
  plat::SetFixedTime(nullptr);
  r.kunden_id = "KD1";
  r.max_sammel_lastschrift = 500;
  r.max_sammel_ueberweisung = 1000;
  r.verwendungszeilen = 14;
  r.saldo_version4 = 1;
  r.umsatz_version4 = 1;
  r.sicherheitsfunktion = 920;
  ASSERT_EQ(SaveOrAppend(r), 1);
  const std::string b = FileBytes("finparam.dat");
  ASSERT_EQ(b.size(), 632u);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(Text(b, 53), "12345678");
  EXPECT_EQ(Text(b, 63), "User1");
  EXPECT_EQ(Int(b, 94), 1);
  EXPECT_EQ(Text(b, 98), "SYS42");
  EXPECT_EQ(Text(b, 129), "1234567");
  EXPECT_EQ(b[141], 0);
  // The date is one number with the day in the lowest byte, the month in the next and the year in
  // the upper two.
  EXPECT_EQ(Int(b, 146), 15 + 3 * 256 + 2026 * 65536);
  EXPECT_EQ(Int(b, 150), 500);
  EXPECT_EQ(Int(b, 154), 1000);
  EXPECT_EQ(Int(b, 158), 14);
  EXPECT_EQ(Text(b, 162), "KD1");
  // The two version flags share one byte, as bits 0 and 2.
  EXPECT_EQ(b[193], 0x05);
  EXPECT_EQ(Int(b, 194), 920);
  // The rest of the 632 bytes must be zero, with no remains of memory in it.
  EXPECT_EQ(b.find_first_not_of('\0', 198), std::string::npos);
}

// Two records match with the same bank code and account, and the later one wins. The record
// between them differs only in the last digit of the bank code and must not be found.
TEST_F(HbciBankFiles, FindIgnoresLeadingZerosAndUserCaseAndTakesTheLast) {
  CFinParamRecord first = MakeParam("12345678", "User1", "0001234567", "OLD");
  CFinParamRecord other = MakeParam("12345679", "User1", "1234567", "OTHER");
  CFinParamRecord last = MakeParam("12345678", "USER1", "1234567", "NEW");
  ASSERT_TRUE(SaveOrAppend(first) && SaveOrAppend(other) && SaveOrAppend(last));
  for (const char* account : {"1234567", "01234567", "0001234567"}) {
    CFinParamRecord found;
    ASSERT_TRUE(found.Find("12345678", "user1", account)) << account;
    EXPECT_EQ(found.GetKundensystemId(), "NEW");
  }
  CFinParamRecord none;
  EXPECT_FALSE(none.Find("12345678", "user2", "1234567"));
  // A loaded record is written back in place.
  CFinParamRecord found;
  ASSERT_TRUE(found.Find("12345678", "user1", "1234567"));
  found.kundensystem_id = "CHANGED";
  ASSERT_EQ(SaveOrAppend(found), 1);
  // Still three records: one that was found keeps its place, while the new ones above were
  // appended.
  EXPECT_EQ(FileBytes("finparam.dat").size(), 3u * 632u);
}

// The version at 353 fills the last four bytes of the 357.
TEST_F(HbciBankFiles, DirectoryRecordBytesAndLookUp) {
  CFinBlzRecord r;
  r.Nummer = 12345678;
  r.SetName("Testbank");
  r.server = "https://banking.example.de/hbci";
  r.hbci_version = 300;
  r.Belegt = 1;
  ASSERT_EQ(r.Save(), 1);
  const std::string b = FileBytes("finblz.dat");
  ASSERT_EQ(b.size(), 357u);
  EXPECT_EQ(Int(b, 1), 12345678);
  EXPECT_EQ(Text(b, 9), "Testbank");
  EXPECT_EQ(Text(b, 53), "https://banking.example.de/hbci");
  EXPECT_EQ(Int(b, 353), 300);
  std::string address;
  ASSERT_TRUE(LookUpBankServer("12345678", &address));
  EXPECT_EQ(address, "https://banking.example.de/hbci");
  EXPECT_FALSE(LookUpBankServer("87654321", &address));
}

// The result is the version times 100, with at least 220: 2.01 would be 201 and is raised, as are
// 1.0 and an empty text. Digits after the second are cut off, so 3.015 gives 301, and a leading
// blank is skipped.
TEST(HbciBankList, VersionsWithoutFloatingPoint) {
  struct Case { const char* text; std::int32_t version; };
  for (const Case& c : {Case{"3.0", 300}, Case{"2.01", 220}, Case{"", 220}, Case{"1.0", 220}, Case{"2.2", 220},
                        Case{"3", 300}, Case{"3.015", 301}, Case{" 4.1", 410}}) {
    EXPECT_EQ(ParseHbciVersion(c.text), c.version) << c.text;
  }
}

// Bank code, name, version and address stand in fields 1, 2, 8 and 15, counted from 0. Of the six
// lines two are taken; the second one for 12345678 does not replace "Erste Bank".
TEST_F(HbciBankFiles, ImportKeepsTheFirstOfEachBankCode) {
  auto line = [](const char* code, const char* name, const char* version, const char* url) {
    return std::string("x;") + code + ";" + name + ";3;4;5;6;7;" + version + ";9;10;11;12;13;14;" + url + ";16\r\n";
  };
  WriteList(line("BLZ", "Name", "Version", "URL") + line("12345678", "Erste Bank", "3.0", "https://eins.example/") +
            line("12345678", "Doppelt", "3.0", "https://zwei.example/") + line("23456789", "Ohne", "3.0", "") +
            "kurz\r\n" + line("34567890", "M\xFCnzbank", "", "https://drei.example/x"));
  ImportBankList([this] { return (dir_ / "liste.csv").string(); });
  // The first text is the question before the import, the second the result.
  ASSERT_EQ(sink_.texts.size(), 2u);
  EXPECT_EQ(sink_.texts[1],
            "2 Banken übernommen\n2 nicht unterstützt\n\nBitte FinBlz.dat nach d:\\source\\kontowerk kopieren!!");
  CFinBlzRecord r;
  ASSERT_TRUE(r.LoadByNummer(12345678));
  EXPECT_EQ(r.GetName(), "Erste Bank");
  EXPECT_EQ(r.hbci_version, 300);
  ASSERT_TRUE(r.LoadByNummer(34567890));
  // The list holds the umlaut as the single byte FC; the name comes back in UTF-8.
  EXPECT_EQ(r.GetName(), "Münzbank");
  EXPECT_EQ(r.server, "https://drei.example/x");
  EXPECT_EQ(r.hbci_version, 220);
  // Records are numbered from 0 without gaps for the lines left out.
  EXPECT_EQ(r.Dnr, 1);
}

// Both lines end at field 13 and so have no address. The import still runs through and replaces
// the old directory by an empty one.
TEST_F(HbciBankFiles, ImportOfUnusableLinesEmptiesTheDirectory) {
  CFinBlzRecord old;
  old.Nummer = 111;
  old.Belegt = 1;
  ASSERT_EQ(old.Save(), 1);
  WriteList("a;1;2;3;4;5;6;7;8;9;10;11;12;13\nb;2;2;3;4;5;6;7;8;9;10;11;12;13\n");
  ImportBankList([this] { return (dir_ / "liste.csv").string(); });
  ASSERT_EQ(sink_.texts.size(), 2u);
  EXPECT_TRUE(sink_.texts[1].starts_with("0 Banken übernommen\n2 nicht unterstützt"));
  EXPECT_EQ(FileBytes("finblz.dat").size(), 0u);
}

// An empty path means that the choice was cancelled. A path to a missing file ends just as
// quietly, before any question, and the one old record stays.
TEST_F(HbciBankFiles, CancelledImportTouchesNothing) {
  CFinBlzRecord old;
  old.Nummer = 111;
  old.Belegt = 1;
  ASSERT_EQ(old.Save(), 1);
  ImportBankList([] { return std::string(); });
  ImportBankList([this] { return (dir_ / "fehlt.csv").string(); });
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_EQ(FileBytes("finblz.dat").size(), 357u);
}

// A FIFO, a device, a folder or a list beyond 16 MB in the chosen file's place
// is refused with a message naming it, before the question: the directory stays.
TEST_F(HbciBankFiles, ImportOfAFileThatIsNoRegularFileOrTooLargeTouchesNothing) {
  CFinBlzRecord old;
  old.Nummer = 111;
  old.Belegt = 1;
  ASSERT_EQ(old.Save(), 1);
  const std::string list = (dir_ / "liste.csv").string();
  for (const testsupport::OddFile& c : testsupport::OddFiles()) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(list));
    sink_.texts.clear();
    ImportBankList([&] { return list; });
    const std::string why = c.too_large ? " ist größer als 16 MB" : " ist keine gewöhnliche Datei";
    // Comparing the whole list shows that this is the only text, so the question was not asked.
    EXPECT_EQ(sink_.texts, std::vector<std::string>{"Die Datei " + list + why +
                                                    " und wird nicht gelesen.\nDie BLZ-Daten bleiben unverändert."});
    EXPECT_EQ(FileBytes("finblz.dat").size(), 357u);
    // The next case puts its own object under the same path.
    testsupport::RemoveOddFile(list);
  }
}
