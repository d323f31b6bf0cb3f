// Tests of the Postbank statement export reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixed_today.h"
#include "statements/postbank_import.h"
#include "temp_file.h"

namespace {

// Feeds CPostbankImport small hand-made exports and checks the entries, balance and return values
// it gives. Lines joins rows with CR LF, and kHead supplies the leading lines that three of the
// tests share before they add a column header and booking rows. The text goes in either directly
// through Parse or through a TempFile and ReadFile.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// The umlaut is a single Latin-1 byte here, while the tests expect UTF-8 in the entries.
const std::vector<std::string> kHead = {
    "Ums\xE4tze Girokonto",
    "BLZ: 20010020 ",
    "Kontonummer: 123 4567",
    "Aktueller Kontostand\t1.234,56 EUR",
    "",
};

using PostbankTest = FixedToday;

TEST_F(PostbankTest, ReadsLinesWithCapitalisedColumns) {
  std::vector<std::string> lines = kHead;
  lines.push_back("DATUM\tWERTSTELLUNG\tART\tBUCHUNGSHINWEIS\tAUFTRAGGEBER\tBETRAG EURO\tSALDO EURO");
  lines.push_back("02.01.2006\t02.01.2006\tGutschrift\tRechnung 7\tAnna M\xFCller\t1.234,50\t0");
  lines.push_back("");
  // A date without a year, behind a blank row that must not count as an entry; the expected year
  // 2026 is not in the text.
  lines.push_back("3.1.\t3.1.\tLastschrift\tGeb\xFChr\tPostbank\t-0,50\t0");
  const TempFile file("pb_giro.txt", Lines(lines));

  CPostbankImport import;
  ASSERT_EQ(import.ReadFile(file.path(), 0), 1);
  ASSERT_EQ(import.GetCount(), 2);
  // Amounts are whole cents: 1.234,56 becomes 123456.
  EXPECT_EQ(import.GetBalance(), 123456);
  const CMt940Entry& first = import.GetEntries()[0];
  EXPECT_EQ(first.type, CMt940Entry::kTransaction);
  EXPECT_EQ(first.date.Format(), "02.01.2006");
  EXPECT_EQ(first.amount, 123450);
  EXPECT_EQ(first.credit, 1);
  EXPECT_EQ(first.ownBankCode, "20010020");
  EXPECT_EQ(first.ownAccount, "123 4567");
  EXPECT_EQ(first.currency, "EUR");
  EXPECT_EQ(first.postingText, "Gutschrift");
  EXPECT_EQ(first.purpose, "Rechnung 7");
  EXPECT_EQ(first.partnerName, "Anna M\xC3\xBCller");
  const CMt940Entry& second = import.GetEntries()[1];
  EXPECT_EQ(second.date.Format(), "03.01.2026");
  EXPECT_EQ(second.amount, -50);
  EXPECT_EQ(second.credit, 0);
  EXPECT_EQ(second.purpose, "Geb\xC3\xBChr");
}

TEST_F(PostbankTest, EntriesAreLimitedByTheLinesBehindTheLastHeader) {
  std::vector<std::string> lines = kHead;
  for (const char* line : {"datum\tbetrag euro", "1.1.2006\t1,00", "2.1.2006\t2,00", "Datum\tBetrag Euro",
                           "3.1.2006\t3,00"}) {
    lines.push_back(line);
  }
  CPostbankImport import;
  import.Parse(Lines(lines));
  // One row follows the second header, so the count is 1, yet the entry read is the first row
  // behind the first header: 1,00, not 3,00.
  ASSERT_EQ(import.GetCount(), 1);
  EXPECT_EQ(import.GetEntries()[0].amount, 100);
  // A missing column reads as empty; an amount beyond int32 cents reads as 0.
  EXPECT_EQ(import.GetEntries()[0].purpose, "");
  lines = kHead;
  lines.push_back("Datum\tBetrag Euro");
  // 9,999,999,999 cents, above the int32 limit of 2,147,483,647.
  lines.push_back("4.1.2006\t99.999.999,99");
  import.Parse(Lines(lines));
  // Still 1 on the reused object: Parse replaces earlier entries.
  ASSERT_EQ(import.GetCount(), 1);
  EXPECT_EQ(import.GetEntries()[0].amount, 0);
}

TEST_F(PostbankTest, LeadingLinesMustComeInOrder) {
  CPostbankImport import;
  import.Parse(Lines({"Kontonummer: 1", "BLZ: 2", "Aktueller Kontostand\t0", "Datum\tBetrag Euro", "1.1.\t1,00"}));
  EXPECT_EQ(import.GetCount(), 0);
}

TEST_F(PostbankTest, ReadFileResults) {
  const TempFile file("pb_giro_other.txt", "kein Export\n");
  CPostbankImport import;
  EXPECT_EQ(import.ReadFile(file.path(), 1), 0);
  // 1 says that the file was read, not that it held entries.
  EXPECT_EQ(import.ReadFile(file.path(), 0), 1);
  EXPECT_EQ(import.GetCount(), 0);
  EXPECT_EQ(import.ReadFile(file.path() + ".fehlt", 0), 0);
}

}  // namespace
