// Tests of the MT940 statement parser: line ends, fields, running balances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixed_today.h"
#include "statements/mt940_parser.h"

namespace {

// The line end is put before every line and once after the last, so the data starts with an empty
// line.
std::string Join(const std::vector<std::string>& lines, const std::string& end) {
  std::string out;
  for (const auto& line : lines) out += end + line;
  return out + end;
}

// The amounts add up: 100,00 plus 50,00 minus 30,00 is the closing 120,00. Two fields 86 run over
// a line end, one of them between the code ?30 and its value.
const std::vector<std::string> kStatement = {
    ":20:STARTUMS",
    ":25:10020030/0001234567",
    ":28C:00001/001",
    ":60F:C060102EUR100,00",
    ":61:0601020103CR50,00NTRF//NONREF",
    ":86:166?00GUTSCHRIFT?20Rechnung 12?21vom 1.1.?30",
    "10020030?31987654?32MUSTER?33GMBH",
    ":61:060103D30,00NMSC",
    ":86:005Lastschrift frei",
    "text",
    ":62F:C060103EUR120,00",
    "-",
};

using Mt940Test = FixedToday;

TEST_F(Mt940Test, CrLfLfAndAtSignsGiveTheSameStatement) {
  for (const char* end : {"\r\n", "\n", "@@"}) {
    SCOPED_TRACE(end);
    CMt940Parser parser;
    std::vector<CMt940Entry> e;
    // One entry each for the opening balance, the two transactions and the closing balance.
    ASSERT_EQ(parser.Parse(Join(kStatement, end), &e), 4);

    EXPECT_EQ(e[0].type, CMt940Entry::kBalance);
    EXPECT_EQ(e[0].balance, 10000);
    EXPECT_EQ(e[0].currency, "EUR");
    EXPECT_EQ(e[0].date.Format(), "02.01.2006");
    // The zeros in front of 0001234567 are stripped, for the partner's account as well.
    EXPECT_EQ(e[0].ownAccount, "1234567");
    EXPECT_EQ(e[0].ownBankCode, "10020030");
    EXPECT_EQ(e[0].statementNumber, 1);

    EXPECT_EQ(e[1].type, CMt940Entry::kTransaction);
    // Field 61 starts 0601020103, and the entry takes the second date, 0103, with its year worked
    // out from the first.
    EXPECT_EQ(e[1].date.Format(), "03.01.2006");
    // In CR50,00 the R after the C is a currency letter, not a reversal, which would stand in
    // front as RC.
    EXPECT_EQ(e[1].credit, 1);
    EXPECT_EQ(e[1].amount, 5000);
    // The parser keeps a running balance in cents: 10000 plus 5000 here, then minus 3000 for the
    // next entry.
    EXPECT_EQ(e[1].balance, 15000);
    EXPECT_EQ(e[1].businessCode, 166);
    EXPECT_EQ(e[1].postingText, "GUTSCHRIFT");
    // Purpose subfields are joined by a line feed, the two name subfields by a blank.
    EXPECT_EQ(e[1].purpose, "Rechnung 12\nvom 1.1.");
    EXPECT_EQ(e[1].partnerBankCode, "10020030");
    EXPECT_EQ(e[1].partnerAccount, "987654");
    EXPECT_EQ(e[1].partnerName, "MUSTER GMBH");
    EXPECT_EQ(e[1].ownAccount, "1234567");

    EXPECT_EQ(e[2].amount, -3000);
    EXPECT_EQ(e[2].credit, 0);
    EXPECT_EQ(e[2].balance, 12000);
    // A continued line is appended directly, so "frei" and "text" become one word.
    EXPECT_EQ(e[2].purpose, "Lastschrift freitext");
    EXPECT_EQ(e[2].postingText, "");

    EXPECT_EQ(e[3].type, CMt940Entry::kBalance);
    EXPECT_EQ(e[3].balance, 12000);
  }
}

TEST_F(Mt940Test, EmptyDataGivesNoEntries) {
  CMt940Parser parser;
  // The three entries put in beforehand must be gone after the call.
  std::vector<CMt940Entry> e(3);
  EXPECT_EQ(parser.Parse("", &e), 0);
  EXPECT_TRUE(e.empty());
}

// From -100 only the last transaction counts, giving 200. Neither the 5,00 with the bad type
// letter nor the 2,00 that never got its field 86 may reach the running balance.
TEST_F(Mt940Test, RejectedTransactionIsDropped) {
  CMt940Parser parser;
  std::vector<CMt940Entry> e;
  const std::string data = Join({":60F:D060102EUR1,00", ":61:060103C5,00XMSC", ":86:005Text",
                                 ":61:060104C2,00NMSC", ":61:060105C3,00NMSC", ":86:005Zwei"},
                                "\r\n");
  ASSERT_EQ(parser.Parse(data, &e), 2);
  EXPECT_EQ(e[0].balance, -100);
  // The malformed transaction is dropped with its field 86; a field 61 without
  // its field 86 is replaced by the next one.
  EXPECT_EQ(e[1].type, CMt940Entry::kTransaction);
  EXPECT_EQ(e[1].amount, 300);
  EXPECT_EQ(e[1].date.Format(), "05.01.2006");
  EXPECT_EQ(e[1].balance, 200);
}

TEST_F(Mt940Test, DetailsWithoutTransactionAreIgnored) {
  CMt940Parser parser;
  std::vector<CMt940Entry> e;
  // Three fields 86 have no open transaction: one before the opening balance, one right after it,
  // and "Doppelt", which follows a transaction already completed by "Zwei".
  const std::string data = Join({":20:X", ":86:Kontoauszug Januar", ":60F:C060102EUR1,00", ":86:005Nach Saldo",
                                 ":61:060103C2,00NMSC", ":86:005Zwei", ":86:005Doppelt", ":62F:C060103EUR3,00"},
                                "\r\n");
  ASSERT_EQ(parser.Parse(data, &e), 3);
  EXPECT_EQ(e[1].amount, 200);
  EXPECT_EQ(e[1].purpose, "Zwei");
  EXPECT_EQ(e[2].type, CMt940Entry::kBalance);
}

// 2147483600 plus 100 exceeds int32, so that transaction is dropped and the balance stays. Adding
// 47 then reaches exactly 2147483647, which is still allowed.
TEST_F(Mt940Test, RunningBalanceBeyondInt32IsRefused) {
  CMt940Parser parser;
  std::vector<CMt940Entry> e;
  const std::string data = Join({":60F:C060102EUR21474836,00", ":61:060103C1,00NMSC", ":86:005Zu viel",
                                 ":61:060103C0,47NMSC", ":86:005Passt"},
                                "\r\n");
  ASSERT_EQ(parser.Parse(data, &e), 2);
  EXPECT_EQ(e[1].amount, 47);
  EXPECT_EQ(e[1].balance, 2147483647);
}

// When ok is false the fields after it are not compared.
struct TransactionCase {
  const char* value;
  bool ok;
  const char* date;
  int credit;
  int amount;
};

// A booking date close to New Year may lie in the next or the previous year: 051231 with 0101
// gives 2006, 060102 with 1231 gives 2005. RC and RD turn the sign but keep the credit flag of
// their letter. N, S and F are accepted before the type code, X is not. Year 47 falls outside the
// fixture's window and becomes 1947.
TEST_F(Mt940Test, TransactionField) {
  const TransactionCase cases[] = {
      {"0601020103C100,00NTRF", true, "03.01.2006", 1, 10000},
      {"0512310101D5,5NTRF", true, "01.01.2006", 0, -550},
      {"0601020103C1,00NTRF", true, "03.01.2006", 1, 100},
      {"0612300102C1,00NTRF", true, "02.01.2007", 1, 100},
      {"0601021231C1,00NTRF", true, "31.12.2005", 1, 100},
      {"060115RC12,NTRF", true, "15.01.2006", 1, -1200},
      {"060115RD12,NTRF", true, "15.01.2006", 0, 1200},
      {"060115rc12,NTRF", true, "15.01.2006", 1, -1200},
      {"210315C1,00NTRF", true, "15.03.2021", 1, 100},
      {"470315C1,00NTRF", true, "15.03.1947", 1, 100},
      {"060115C21474836,47NTRF", true, "15.01.2006", 1, 2147483647},
      {"060115C21474836,48NTRF", false, "", 0, 0},
      {"060115C99999999999999,00NTRF", false, "", 0, 0},
      {"0601020103C100,00XTRF", false, "", 0, 0},
      {"060115C100,S103NONREF", true, "15.01.2006", 1, 10000},
      {"060115D7,5FMSCNONREF", true, "15.01.2006", 0, -750},
      {"060115C1,2,3NTRF", false, "", 0, 0},
      {"060115CNTRF1,00", false, "", 0, 0},
      {"060115C1N", false, "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    CMt940Entry entry;
    ASSERT_EQ(CMt940Parser::ParseTransaction(c.value, &entry), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(entry.date.Format(), c.date);
    EXPECT_EQ(entry.credit, c.credit);
    EXPECT_EQ(entry.amount, c.amount);
  }
}

TEST_F(Mt940Test, BalanceField) {
  CMt940Entry entry;
  // The dot is skipped and the single decimal filled up, so 1.234,5 gives 123450 cents, negative
  // because of the D.
  ASSERT_TRUE(CMt940Parser::ParseBalance("D210630EUR1.234,5", &entry));
  EXPECT_EQ(entry.date.Format(), "30.06.2021");
  EXPECT_EQ(entry.balance, -123450);
  // A date of four digits is tolerated but leaves the date unset. The entry still held 30.06.2021
  // from the call before, so it must be cleared.
  ASSERT_TRUE(CMt940Parser::ParseBalance("C0601EUR5,", &entry));
  EXPECT_FALSE(entry.date.IsSet());
  EXPECT_EQ(entry.balance, 500);
  EXPECT_FALSE(CMt940Parser::ParseBalance("C0", &entry));
  // 9999999900 cents do not fit into int32.
  EXPECT_FALSE(CMt940Parser::ParseBalance("C060102EUR99999999,00", &entry));
}

TEST_F(Mt940Test, AmountText) {
  // A third decimal is cut off, not rounded: 1,239 gives 123. An empty text is a valid zero.
  const std::pair<const char*, int> cases[] = {{"12,", 1200}, {"12", 1200}, {"5,5", 550}, {"0,05", 5},
                                               {",5", 50},    {"1,239", 123}, {"", 0}};
  for (const auto& [text, cents] : cases) {
    // The start value -1 shows that the empty text really writes a 0.
    std::int32_t value = -1;
    EXPECT_TRUE(CMt940Parser::ParseAmount(text, &value)) << text;
    EXPECT_EQ(value, cents) << text;
  }
}

TEST_F(Mt940Test, DetailsField) {
  CMt940Entry entry;
  // Empty subfields still count in the joining: ?20 leaves a line feed before "zweite" and ?32 a
  // blank before "Name". The unknown subfield 99 is dropped.
  ASSERT_TRUE(CMt940Parser::ParseDetails("020?20?21zweite?32?33Name?99egal?", &entry));
  EXPECT_EQ(entry.businessCode, 20);
  EXPECT_EQ(entry.purpose, "\nzweite");
  EXPECT_EQ(entry.partnerName, " Name");
  ASSERT_TRUE(CMt940Parser::ParseDetails("051Frei\r\ntext", &entry));
  EXPECT_EQ(entry.purpose, "Frei\ntext");
  // The entry is reused, so the name from the previous call must have been cleared.
  EXPECT_EQ(entry.partnerName, "");
  // Stray question marks and a subfield without text stop cleanly.
  ASSERT_TRUE(CMt940Parser::ParseDetails("051??0x?6", &entry));
  EXPECT_EQ(entry.postingText, "x");
  ASSERT_TRUE(CMt940Parser::ParseDetails("166?6", &entry));
  EXPECT_EQ(entry.purpose, "");
  // A value shorter than the three-digit code is refused.
  EXPECT_FALSE(CMt940Parser::ParseDetails("16", &entry));
  // Without a three-digit code the whole value is text, subfields still split.
  ASSERT_TRUE(CMt940Parser::ParseDetails("Freitext ohne Subfelder", &entry));
  EXPECT_EQ(entry.businessCode, 0);
  EXPECT_EQ(entry.purpose, "Freitext ohne Subfelder");
  ASSERT_TRUE(CMt940Parser::ParseDetails("?20Miete?32Vermieter", &entry));
  EXPECT_EQ(entry.businessCode, 0);
  EXPECT_EQ(entry.purpose, "Miete");
  EXPECT_EQ(entry.partnerName, "Vermieter");
  // The literal is split because the c after \xFC would be read as another hex digit. Two digits
  // are no code, so they stay in the text.
  ASSERT_TRUE(CMt940Parser::ParseDetails("12St\xFC" "ck", &entry));
  EXPECT_EQ(entry.purpose, "12Stück");
  // Texts arrive in 1252 and are kept as UTF-8.
  ASSERT_TRUE(CMt940Parser::ParseDetails("166?20M\xFCller", &entry));
  EXPECT_EQ(entry.purpose, "M\xC3\xBCller");
}

TEST_F(Mt940Test, AccountField) {
  struct Case {
    const char* value;
    const char* bank;
    const char* account;
  };
  // Bank code and account are taken only if both sides of the slash have text; otherwise both keep
  // their old values. A currency behind the account number is cut off.
  const Case cases[] = {{"10020030/0001234567", "10020030", "1234567"},
                        {"10020030/123456EUR", "10020030", "123456"},
                        {"/0001234567", "alt", "alt"},
                        {"10020030/", "alt", "alt"},
                        {"DE02100200300001234567", "alt", "alt"}};
  for (const auto& c : cases) {
    std::string bank = "alt", account = "alt";
    CMt940Parser::ParseAccount(c.value, &bank, &account);
    EXPECT_EQ(bank, c.bank) << c.value;
    EXPECT_EQ(account, c.account) << c.value;
  }
}

}  // namespace
