// The bank directory converter: which service elements count, decoding and the
// import's cuts, one entry per bank code; look-ups in the written directory,
// which never create or change it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fin_directory.h"
#include "platform/folders.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Writes one service element as the bank list has it. The address goes in as given, so callers
// must percent-encode it themselves, and the version may be empty.
std::string Element(const std::string& type, const std::string& mode, const std::string& address,
                    const std::string& version) {
  return "  element {\n    type=\"" + type + "\"\n    address=\"" + address + "\"\n    pversion=\"" + version +
         "\"\n    mode=\"" + mode + "\"\n    userFlags=\"0\"\n  }\n";
}

// Wraps the elements in one bank's block. With no elements, it gives a bank that is listed but
// offers no access.
std::string Bank(const std::string& code, const std::string& name, const std::string& elements) {
  return "bankId=\"" + code + "\"\nbic=\"TESTDEFFXXX\"\nbankName=\"" + name + "\"\ncity=\"Berlin\"\nservices {\n" +
         elements + "}\n\n";
}

// Longer than the 39 characters an entry keeps of a name; the address below is longer than the 299
// kept of a server.
const std::string kLongName = "Sparkasse mit einem Namen, der weit mehr als neununddreissig Zeichen hat";
const std::string kLongAddress = "https://" + std::string(320, 'a') + ".example";

// A list in the package's layout, with CR LF in one block.
const std::string kList =
    "# This is an automatically created file\n" +
    Bank("10020200", "Beispielbank",
         Element("HBCI", "RDH5", "hbci.example", "3.0") +
             Element("HBCI", "PINTAN", "https%3A%2F%2Fpintan.example%2Fhbci", "3.0")) +
    Bank("10020500", "Bank f%C3%BCr Sozialwirtschaft", Element("HBCI", "PINTAN", "https%3A%2F%2Fsoz.example", "")) +
    Bank("10020500", "Zweite Stelle", Element("HBCI", "PINTAN", "https%3A%2F%2Fanders.example", "3.0")) +
    Bank("10030000", "Ohne Zugang", "") + Bank("10040000", "Nur EBICS", Element("EBICS", "PINTAN", "e.example", "")) +
    Bank("1004000X", "Kaputt", Element("HBCI", "PINTAN", "k.example", "")) +
    Bank("10050000", kLongName, Element("HBCI", "PINTAN", "https%3A%2F%2F" + std::string(320, 'a') + ".example", "2.2"));

// Seven blocks give three entries. Left out are the second block for 10020500, as the first one
// wins, the bank without services, the one with EBICS only, and the code 1004000X, which is not a
// number. In the first bank, the PINTAN element is taken and the RDH5 one before it passed over.
TEST(FinDirectory, TakesOnePinTanEntryPerBankCodeWithTheImportsCuts) {
  std::string crlf;
  // Turns each line end into CR LF, as the parser must give the same entries for both kinds.
  for (char c : kList) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& list : {kList, crlf}) {
    const std::vector<CFinBlzRecord> entries = ParseFinBankList(list);
    ASSERT_EQ(entries.size(), 3u);
    struct Expected {
      std::int32_t code;
      std::string name, server;
      // The version is stored times 100: "3.0" becomes 300 and "2.2" becomes 220. An empty version
      // also counts as 220.
      std::int32_t version;
    } expected[] = {
        {10020200, "Beispielbank", "https://pintan.example/hbci", 300},
        {10020500, "Bank für Sozialwirtschaft", "https://soz.example", 220},
        {10050000, kLongName.substr(0, 39), kLongAddress.substr(0, 299), 220},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].Nummer, expected[i].code);
      EXPECT_EQ(entries[i].GetName(), expected[i].name);
      EXPECT_EQ(entries[i].server, expected[i].server);
      EXPECT_EQ(entries[i].hbci_version, expected[i].version);
      // Entries are numbered without gaps in the order they are kept, not by their block: 10050000
      // is the seventh block but has number 2.
      EXPECT_EQ(entries[i].Dnr, static_cast<int>(i));
    }
  }
  // Only a percent sign with two hex digits behind it is decoded. "%zz" and the cut-off "%4" stay
  // as they are instead of being dropped.
  EXPECT_EQ(PercentDecoded("a%2Fb%zz%4"), "a/b%zz%4");
}

// The look-ups take no path and find finblz.dat in the working directory, so each test runs inside
// its own temporary directory. The directory object is a member and outlives TearDown.
class FinDirectoryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = plat::CurrentDir();
    ASSERT_TRUE(plat::SetCurrentDir(dir_.path()));
    // The global file object may still refer to the directory of an earlier test, so it is reset
    // once the new one is in place.
    g_FinBlzDatei.Reset();
  }
  void TearDown() override {
    // Reset first, so that the file is let go before the working directory changes back and the
    // temporary directory is removed.
    g_FinBlzDatei.Reset();
    plat::SetCurrentDir(previous_);
  }
  testsupport::TempDir dir_{"finblz-"};
  testsupport::RecordingSink sink_;
  std::string previous_;
};

TEST_F(FinDirectoryFile, TheWrittenDirectoryAnswersLookUpsAndStaysUnchanged) {
  std::ofstream(dir_ / "banks.data", std::ios::binary) << kList;
  int count = 0;
  std::string error;
  ASSERT_TRUE(ConvertFinDirectory(dir_ / "banks.data", "finblz.dat", &count, &error)) << error;
  EXPECT_EQ(count, 3);
  // The file holds nothing but the records, each of fixed size, so its length gives the number of
  // entries.
  EXPECT_EQ(fs::file_size(dir_ / "finblz.dat"), 3u * CFinBlzRecord::kStoredSize);
  // Remembered to show that look-ups only read: time and size must be the same after two hits and
  // one miss.
  const auto written = fs::last_write_time(dir_ / "finblz.dat");

  std::string address;
  ASSERT_TRUE(LookUpBankServer("10020500", &address));
  EXPECT_EQ(address, "https://soz.example");
  CFinBlzRecord entry;
  ASSERT_TRUE(LoadBankEntry(10050000, &entry));
  EXPECT_EQ(entry.hbci_version, 220);
  // This bank was in the list but had no usable access, so it never reached the directory and the
  // look-up misses.
  EXPECT_FALSE(LoadBankEntry(10030000, &entry));
  EXPECT_EQ(fs::last_write_time(dir_ / "finblz.dat"), written);
  EXPECT_EQ(fs::file_size(dir_ / "finblz.dat"), 3u * CFinBlzRecord::kStoredSize);
  EXPECT_TRUE(sink_.texts.empty());
}

// A look-up without a directory just answers false: it creates no empty file and shows no message.
TEST_F(FinDirectoryFile, ALookUpWithoutDirectoryLeavesNoFileAndAnUnusableListWritesNone) {
  std::string address;
  EXPECT_FALSE(LookUpBankServer("10020500", &address));
  EXPECT_FALSE(fs::exists(dir_ / "finblz.dat"));
  EXPECT_TRUE(sink_.texts.empty());

  // The list is well formed but yields no entry. That counts as a failure, names the input in the
  // error and leaves no output file, so an empty directory is never written.
  std::ofstream(dir_ / "leer.data", std::ios::binary) << Bank("10030000", "Ohne Zugang", "");
  int count = 0;
  std::string error;
  EXPECT_FALSE(ConvertFinDirectory(dir_ / "leer.data", "finblz.dat", &count, &error));
  EXPECT_NE(error.find("leer.data"), std::string::npos) << error;
  EXPECT_FALSE(ConvertFinDirectory(dir_ / "fehlt.data", "finblz.dat", &count, &error));
  EXPECT_NE(error.find("fehlt.data"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir_ / "finblz.dat"));
}

// The list of the Debian package, where it is installed: every entry has a
// server and a version the engine accepts.
TEST(FinDirectory, ThePackagedListGivesAServerForEachBankCode) {
  // This test depends on the machine: without the package it is skipped and does not fail.
  const std::string packaged = "/usr/share/aqbanking/bankinfo/de/banks.data";
  std::ifstream in(packaged, std::ios::binary);
  if (!in) GTEST_SKIP() << packaged << " fehlt (Paket libaqbanking-data)";
  const std::string content(std::istreambuf_iterator<char>(in), {});
  const std::vector<CFinBlzRecord> entries = ParseFinBankList(content);
  EXPECT_GT(entries.size(), 1000u);
  for (const CFinBlzRecord& e : entries) {
    EXPECT_TRUE(e.server.starts_with("https://")) << e.Nummer << " " << e.server;
    // 220 is also what an entry without a version gets, so no entry may lie below it.
    EXPECT_GE(e.hbci_version, 220) << e.Nummer;
  }
}

}  // namespace
