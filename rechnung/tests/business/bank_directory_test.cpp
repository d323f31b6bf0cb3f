// The bank-code directory converter: line layout, main offices only, encoding,
// and lookups in the converted file through the bank-code table.
#include <gtest/gtest.h>

#include <filesystem>

#include "bank_directory.h"
#include "business_env.h"
#include "platform/file.h"

namespace {

// One line of the Bundesbank file (168 columns, ISO-8859-1).
std::string Line(const std::string& blz, char merkmal, const std::string& name, const std::string& ort,
                 const std::string& kurz) {
  // Fills with blanks and also cuts what is too long, so the columns behind the field keep their
  // place. Widths count bytes, which equal characters here because the text is ISO-8859-1.
  auto pad = [](std::string s, std::size_t w) {
    s.resize(w, ' ');
    return s;
  };
  return blz + merkmal + pad(name, 58) + "12345" + pad(ort, 35) + pad(kurz, 27) + "12345" + "TESTDEFFXXX" + "00" +
         "000001" + "U" + "0" + "00000000";
}

void WriteFile(const std::string& path, const std::string& bytes) {
  plat::File f;
  f.Open(path, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
  f.Write(bytes.data(), bytes.size());
}

// Six lines, of which three give an entry. The branch with mark 2, the code ending in X and the
// short line "kurz" are dropped. The Musterbank line ends in a bare LF instead of CRLF, so both
// line ends are covered. Its town is split after \xDF because the e of "en" would otherwise be
// read as another hex digit.
const std::string kSample =
    Line("10000000", '1', "Bundesbank", "Berlin", "BBk Berlin") + "\r\n" +
    Line("10000000", '2', "Bundesbank Filiale", "Potsdam", "BBk Potsdam") + "\r\n" +
    Line("37000000", '1', "Beispielbank", "K\xF6ln", "") + "\r\n" +
    Line("3700000X", '1', "Kaputt", "Nirgends", "Kaputt") + "\r\n" +
    Line("50000000", '1', "Musterbank mit langem Namen", "Frankfurt am Main und Umgebung weit drau\xDF" "en",
         "Musterbank Frankfurt") +
    "\n" + "kurz\r\n";

}  // namespace

TEST(BankDirectory, ParsesMainOfficesOnly) {
  // The code "1" is seven digits short of the usual eight, so 161 + 7 gives the full 168 columns.
  ASSERT_EQ(Line("1", '1', "", "", "").size() + 7, 168u);
  const std::vector<CBankBlz> entries = ParseBankFile(kSample);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Nummer, 10000000);
  EXPECT_EQ(entries[0].Bank, "BBk Berlin");
  EXPECT_EQ(entries[0].Ort, "Berlin");
  EXPECT_EQ(entries[1].Nummer, 37000000);
  EXPECT_EQ(entries[1].Bank, "Beispielbank");  // no short name: the name
  EXPECT_EQ(entries[1].Ort, "Köln");
  // Line already cuts the town to 35 bytes; the entry keeps the first 27 of them.
  EXPECT_EQ(entries[2].Ort, "Frankfurt am Main und Umgeb");
  for (const CBankBlz& e : entries) {
    EXPECT_EQ(e.Belegt, 1);
    EXPECT_TRUE(e.IsValid());
  }
}

TEST_F(BusinessTest, ConvertedDirectoryFindsBankCodes) {
  const std::string source = GetProgramDir() + "blz_test.txt";
  WriteFile(source, kSample);
  int count = 0;
  std::string error;
  ASSERT_TRUE(ConvertBankDirectory(source, g_BankBlzDatei.GetPath(), &count, &error)) << error;
  EXPECT_EQ(count, 3);
  // A finished conversion must leave no ".neu" file beside the target.
  EXPECT_FALSE(std::filesystem::exists(g_BankBlzDatei.GetPath() + ".neu"));
  const auto size_before = std::filesystem::file_size(g_BankBlzDatei.GetPath());
  // The converted file is bare records of 65 bytes without a header, 195 bytes for the three
  // entries.
  EXPECT_EQ(size_before, 3u * 65u);
  CBankBlz e;
  ASSERT_TRUE(e.LoadByNummer(37000000));
  EXPECT_EQ(e.Bank, "Beispielbank");
  EXPECT_EQ(e.Ort, "Köln");
  EXPECT_FALSE(e.LoadByNummer(10000001));
  // reading never rewrites the file
  EXPECT_EQ(std::filesystem::file_size(g_BankBlzDatei.GetPath()), size_before);
  std::filesystem::remove(source);
}

TEST_F(BusinessTest, ConvertReportsUnusableSources) {
  int count = 0;
  std::string error;
  // For a source that does not exist, the error names the file.
  EXPECT_FALSE(ConvertBankDirectory(GetProgramDir() + "fehlt.txt", g_BankBlzDatei.GetPath(), &count, &error));
  EXPECT_NE(error.find("fehlt.txt"), std::string::npos);
  const std::string empty = GetProgramDir() + "leer.txt";
  // This source can be read but holds no complete line, which is a failure with a message of its
  // own.
  WriteFile(empty, "kurz\r\n");
  EXPECT_FALSE(ConvertBankDirectory(empty, g_BankBlzDatei.GetPath(), &count, &error));
  EXPECT_NE(error.find("keine Bankleitzahlen"), std::string::npos);
  // Neither failed conversion may leave a target file behind.
  EXPECT_FALSE(std::filesystem::exists(g_BankBlzDatei.GetPath()));
  std::filesystem::remove(empty);
}

// The file that the Debian package ships, when it is installed.
TEST_F(BusinessTest, ConvertsTheInstalledBundesbankFile) {
  std::string source;
  std::error_code ec;
  // With the error_code overload a missing folder gives an empty range instead of an exception, so
  // source stays empty and the test is skipped. If several files match, the last one listed is
  // used, and the listing has no fixed order.
  for (const auto& e : std::filesystem::directory_iterator("/usr/share/ktoblzcheck", ec))
    if (e.path().filename().string().starts_with("blz_")) source = e.path().string();
  if (source.empty()) GTEST_SKIP() << "libktoblzcheck1v5 is not installed";
  int count = 0;
  std::string error;
  ASSERT_TRUE(ConvertBankDirectory(source, g_BankBlzDatei.GetPath(), &count, &error)) << error;
  EXPECT_GT(count, 1000);
  CBankBlz e;
  ASSERT_TRUE(e.LoadByNummer(10000000));
  EXPECT_EQ(e.Ort, "Berlin");
}
