// Statement lines: the filter, the duplicate test, storing entries without
// repeats, and deleting an account with its lines.
#include <gtest/gtest.h>

#include <functional>

#include "account_fixture.h"
#include "accounts/account_number.h"
#include "accounts/account_tables.h"
#include "accounts/konto.h"
#include "accounts/statement_store.h"
#include "accounts/umsatz.h"
#include "accounts/umsatz_filter.h"
#include "core/data_path.h"
#include "platform/file.h"
#include "statements/mt940_entry.h"

namespace {

// Haben is left at its default, and the "credit mark" case relies on that not being 0. The account
// number is already in its stored form, without leading zeros.
CUmsatz Line(int day, int betrag, const char* konto = "12345", const char* blz = "10020030") {
  CUmsatz u;
  u.Typ = CUmsatz::kLine;
  u.Datum = CDatum(day, 3, 2005);
  u.Betrag = betrag;
  u.Kontonummer = konto;
  u.Blz = blz;
  u.Verwendungszweck = "Rechnung 4711\nKunde 17";
  u.Auftraggeber = "Muster GmbH";
  return u;
}

// The account has leading zeros by default, as a bank may send it, so storing has to bring it to
// "12345". The credit flag follows the sign, and the balance is 1000 plus the amount: -250 gives
// 750.
CMt940Entry Entry(int day, int amount, const char* purpose, const char* account = "0012345") {
  CMt940Entry e;
  e.type = CMt940Entry::kTransaction;
  e.date = CDatum(day, 3, 2005);
  e.amount = amount;
  e.credit = amount >= 0 ? 1 : 0;
  e.balance = 1000 + amount;
  e.purpose = purpose;
  e.ownAccount = account;
  e.ownBankCode = "10020030";
  e.partnerName = "Muster GmbH";
  e.postingText = "GUTSCHRIFT";
  e.businessCode = 166;
  e.currency = "EUR";
  e.statementNumber = 12;
  return e;
}

// Has neither account nor bank code; the store is expected to pass over entries of this type.
CMt940Entry Balance(int day) {
  CMt940Entry e;
  e.type = CMt940Entry::kBalance;
  e.date = CDatum(day, 3, 2005);
  e.balance = 1000;
  return e;
}

std::vector<CUmsatz> StoredLines() {
  std::vector<CUmsatz> lines;
  CUmsatz u;
  while (u.ReadNext(nullptr, 0)) lines.push_back(u);
  return lines;
}

// added starts at -1, so a store that leaves it unset cannot pass for one that added nothing.
// Success is expected here; the tests of a failing store call StoreStatementEntries directly.
int Store(const std::vector<CMt940Entry>& entries, const CKonto* konto = nullptr) {
  int added = -1;
  EXPECT_EQ(StoreStatementEntries(entries.data(), static_cast<int>(entries.size()), konto, added), 1);
  return added;
}

class UmsatzTest : public AccountsTest {};

}  // namespace

TEST(UmsatzFilter, Conditions) {
  struct Case {
    const char* what;
    std::function<void(CUmsatzFilter&, CUmsatz&)> set;
    int want;
  };
  // Each case changes a new filter and a line of 15 March 2005. Both limits are inclusive, and a
  // line without a date counts as earlier than any day: it fails Von but passes Bis. The filter's
  // Markierung is a bit number and refuses lines that carry that bit: 0x80 is bit 7, so 7 rejects
  // the line and 0 lets it through.
  const Case cases[] = {
      {"new filter", [](CUmsatzFilter&, CUmsatz&) {}, 1},
      {"first day", [](CUmsatzFilter& f, CUmsatz& u) { f.Von = CDatum(1, 3, 2005), u.Datum = f.Von; }, 1},
      {"last day", [](CUmsatzFilter& f, CUmsatz& u) { f.Bis = CDatum(31, 3, 2005), u.Datum = f.Bis; }, 1},
      {"day before", [](CUmsatzFilter& f, CUmsatz& u) { f.Von = CDatum(1, 3, 2005), u.Datum = CDatum(28, 2, 2005); }, 0},
      {"day after", [](CUmsatzFilter& f, CUmsatz& u) { f.Bis = CDatum(31, 3, 2005), u.Datum = CDatum(1, 4, 2005); }, 0},
      {"no date, from", [](CUmsatzFilter& f, CUmsatz& u) { f.Von = CDatum(1, 3, 2005), u.Datum = CDatum(); }, 0},
      {"no date, to", [](CUmsatzFilter& f, CUmsatz& u) { f.Bis = CDatum(31, 3, 2005), u.Datum = CDatum(); }, 1},
      {"other Typ", [](CUmsatzFilter& f, CUmsatz&) { f.Typ = CUmsatz::kBalance; }, 0},
      {"same Typ", [](CUmsatzFilter& f, CUmsatz&) { f.Typ = CUmsatz::kLine; }, 1},
      {"account typed with zeros", [](CUmsatzFilter& f, CUmsatz&) { f.Kontonummer = "0012345"; }, 1},
      {"other account", [](CUmsatzFilter& f, CUmsatz&) { f.Kontonummer = "123456"; }, 0},
      {"other bank code", [](CUmsatzFilter& f, CUmsatz&) { f.Blz = "10020031"; }, 0},
      {"mark set", [](CUmsatzFilter& f, CUmsatz& u) { f.Markierung = 7, u.Markierung = 0x80; }, 0},
      {"other mark set", [](CUmsatzFilter& f, CUmsatz& u) { f.Markierung = 0, u.Markierung = 0x80; }, 1},
  };
  for (const Case& c : cases) {
    CUmsatzFilter f;
    CUmsatz u = Line(15, 100);
    c.set(f, u);
    EXPECT_EQ(f.Match(u), c.want) << c.what;
  }
}

TEST(UmsatzIsSame, ComparedFields) {
  struct Case {
    const char* what;
    std::function<void(CUmsatz&)> change;
    int want;
  };
  // Texts are compared exactly, so a trailing blank or another letter case makes a different line.
  // Posting text, business code, balance and statement number are left out of the comparison for
  // booking lines.
  const Case cases[] = {
      {"identical", [](CUmsatz&) {}, 1},
      {"posting text, code, balance, statement", [](CUmsatz& u) { u.SetName("x"), u.Extern = 5, u.Saldo = 9, u.Auszugsnummer = 3; }, 1},
      {"amount", [](CUmsatz& u) { u.Betrag = 101; }, 0},
      {"date", [](CUmsatz& u) { u.Datum = CDatum(16, 3, 2005); }, 0},
      {"account", [](CUmsatz& u) { u.Kontonummer = "12346"; }, 0},
      {"bank code", [](CUmsatz& u) { u.Blz = "10020031"; }, 0},
      {"purpose", [](CUmsatz& u) { u.Verwendungszweck += " "; }, 0},
      {"other party", [](CUmsatz& u) { u.Auftraggeber = "muster gmbh"; }, 0},
      {"credit mark", [](CUmsatz& u) { u.Haben = 0; }, 0},
      {"kind", [](CUmsatz& u) { u.Typ = CUmsatz::kBalance; }, 0},
  };
  for (const Case& c : cases) {
    const CUmsatz a = Line(15, 100);
    CUmsatz b = a;
    c.change(b);
    EXPECT_EQ(a.IsSame(b), c.want) << c.what;
  }
  // What counts depends on the kind. Two balances with amounts 100 and 200 are the same until
  // their Saldo differs; two blank records are the same even with both values different.
  CUmsatz x = Line(15, 100), y = Line(15, 200);
  x.Typ = y.Typ = CUmsatz::kBalance;
  EXPECT_EQ(x.IsSame(y), 1);
  y.Saldo = 1;
  EXPECT_EQ(x.IsSame(y), 0);
  x.Typ = y.Typ = CUmsatz::kBlank;
  EXPECT_EQ(x.IsSame(y), 1);
}

TEST(AccountNumber, StatementFormAndComparison) {
  // Leading zeros go first, then leading blanks, and zeros behind a blank stay: "00 0123" gives
  // "0123" and " 0012" stays "0012". The result is cut to ten characters, and a number of zeros
  // alone becomes empty.
  const std::pair<const char*, const char*> forms[] = {
      {"0012345", "12345"}, {"  12345", "12345"},  {"00 0123", "0123"},
      {" 0012", "0012"},    {"12345678901", "1234567890"}, {"000", ""},
  };
  for (const auto& [typed, stored] : forms) EXPECT_EQ(StatementAccountNumber(typed), stored) << typed;
  EXPECT_TRUE(SameAccountNumber("0012345", "12345"));
  // The comparison is more lenient than the stored form, where zeros behind a leading blank would
  // remain.
  EXPECT_TRUE(SameAccountNumber(" 0012345", "12345"));
  EXPECT_FALSE(SameAccountNumber("123450", "12345"));
  EXPECT_FALSE(SameAccountNumber("", "12345"));
}

TEST_F(UmsatzTest, StoringTheSameStatementTwiceAddsNothing) {
  // The account is never stored; only its Nummer matters, which the new lines take over.
  CKonto konto;
  konto.Nummer = 7;
  const std::vector<CMt940Entry> statement = {Balance(1), Entry(2, 500, "Miete"), Entry(3, -250, "Strom"),
                                              Balance(3)};
  // Four entries give two lines: the balances at both ends are not stored, as the record count
  // below confirms.
  EXPECT_EQ(Store(statement, &konto), 2);
  EXPECT_EQ(Store(statement, &konto), 0);

  const std::vector<CUmsatz> lines = StoredLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(g_UmsatzDatei.GetRecordCount(), 2);
  const CUmsatz& u = lines[1];
  EXPECT_EQ(u.Typ, CUmsatz::kLine);
  EXPECT_EQ(u.Nummer, 7);
  EXPECT_EQ(u.Extern, 166);
  EXPECT_EQ(u.GetName(), "GUTSCHRIFT");
  EXPECT_EQ(u.Kontonummer, "12345");
  EXPECT_EQ(u.Blz, "10020030");
  EXPECT_EQ(u.Betrag, -250);
  EXPECT_EQ(u.Saldo, 750);
  EXPECT_EQ(u.Haben, 0);
  EXPECT_EQ(u.Waehrung, "EUR");
  EXPECT_EQ(u.Auszugsnummer, 12);
  EXPECT_EQ(u.Verwendungszweck, "Strom");
  EXPECT_TRUE(u.Datum.Equals(CDatum(3, 3, 2005)));

  // A later statement overlapping the first adds only its new line.
  EXPECT_EQ(Store({Entry(3, -250, "Strom"), Entry(4, 80, "Zinsen")}, &konto), 1);
  EXPECT_EQ(StoredLines().size(), 3u);
}

// Two equal bookings on one day can both be real. In the second store the first "Miete" is matched
// with the stored line, which is then used up, so the other one is added. Without that pairing,
// either both would be dropped or both added. No account is given, hence Nummer 0.
TEST_F(UmsatzTest, OneStoredLineAccountsForOneNewLine) {
  EXPECT_EQ(Store({Entry(2, 500, "Miete")}), 1);
  EXPECT_EQ(Store({Entry(2, 500, "Miete"), Entry(2, 500, "Miete")}), 1);
  const std::vector<CUmsatz> lines = StoredLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Nummer, 0);
  EXPECT_TRUE(lines[0].IsSame(lines[1]));
}

TEST_F(UmsatzTest, CountsOnlyLinesWritten) {
  // An existing, empty file that the store may read but not write.
  plat::File().Open(GetDataPath("umsatz.dat"), plat::File::Access::ReadWrite, plat::File::Create::Keep);
  g_UmsatzDatei.SetReadOnly(1);
  const std::vector<CMt940Entry> statement = {Entry(2, 500, "Miete"), Entry(3, 600, "Strom")};
  int added = -1;
  // Lines that could not be written fail the store, so the caller keeps its period.
  EXPECT_EQ(StoreStatementEntries(statement.data(), 2, nullptr, added), 0);
  // The table is shared by all tests of the program, so the flag is taken back before anything
  // else is checked.
  g_UmsatzDatei.SetReadOnly(0);
  EXPECT_EQ(added, 0);
  // Both lines count as new, so the refused store left nothing behind.
  EXPECT_EQ(Store({Entry(2, 500, "Miete"), Entry(3, 600, "Strom")}), 2);
}

TEST_F(UmsatzTest, ComparisonScanCutShortWritesNothing) {
  EXPECT_EQ(Store({Entry(2, 500, "Miete")}), 1);
  plat::File other;
  other.Open(GetDataPath("umsatz.dat"), plat::File::Access::ReadWrite);
  // A lock on the first byte, held through a second handle, keeps the store from reading the
  // existing lines. Without a complete comparison it cannot tell repeats from new lines, so it
  // must not write even "Strom", which is new.
  ASSERT_TRUE(other.TryLock(0, 1));
  // Shortens the waiting for the lock; the values are put back below because the table outlives
  // this test.
  g_UmsatzDatei.SetLockTiming(1, 20);
  const std::vector<CMt940Entry> statement = {Entry(2, 500, "Miete"), Entry(3, 600, "Strom")};
  int added = -1;
  EXPECT_EQ(StoreStatementEntries(statement.data(), 2, nullptr, added), 0);
  EXPECT_EQ(added, 0);
  other.Unlock(0, 1);
  g_UmsatzDatei.SetLockTiming(500, 5000);
  EXPECT_EQ(g_UmsatzDatei.GetRecordCount(), 1);
  // With the lock gone the same statement goes through: "Miete" is known and only "Strom" is
  // added.
  EXPECT_EQ(Store(statement), 1);
}

// Every text here is longer than its field: 50 characters become 39, 60 become 54, 300 become 243,
// and the bank code keeps 8.
TEST_F(UmsatzTest, LongTextsAreCut) {
  CMt940Entry e = Entry(2, 500, "");
  e.postingText = std::string(50, 'p');
  e.partnerName = std::string(60, 'n');
  e.purpose = std::string(300, 'z');
  e.ownBankCode = "1002003099";
  e.currency = "EURO";
  EXPECT_EQ(Store({e}), 1);
  const CUmsatz u = StoredLines().at(0);
  EXPECT_EQ(u.GetName().size(), 39u);
  EXPECT_EQ(u.Auftraggeber.size(), 54u);
  EXPECT_EQ(u.Verwendungszweck.size(), 243u);
  EXPECT_EQ(u.Blz, "10020030");
  EXPECT_EQ(u.Waehrung, "EUR");
  // The duplicate test has to compare the texts as cut. A purpose of 300 characters would never
  // equal its stored 243, and each repeated import would add the line again.
  EXPECT_EQ(Store({e}), 0);
}

TEST_F(UmsatzTest, DeleteKontoRemovesOnlyItsLines) {
  CKonto a;
  a.Blz = "10020030";
  // The account keeps its leading zeros while its lines are stored under "12345", so the deletion
  // has to compare the numbers without them.
  a.Kontonummer = "0012345";
  a.Pin = "13579";
  ASSERT_EQ(a.Append(), 1);
  CKonto b;
  b.Blz = "10020030";
  b.Kontonummer = "999";
  ASSERT_EQ(b.Append(), 1);
  EXPECT_EQ(Store({Entry(2, 500, "a1"), Entry(3, 600, "a2")}, &a), 2);
  EXPECT_EQ(Store({Entry(2, 500, "b1", "999")}, &b), 1);
  // Same account number at another bank: this line must survive, which shows that the bank code
  // counts as well.
  CMt940Entry other_bank = Entry(2, 500, "c1");
  other_bank.ownBankCode = "50010060";
  EXPECT_EQ(Store({other_bank}), 1);

  // An empty account object does the deleting, so the account is found by the number passed in. An
  // unknown number gives 0 and changes nothing.
  CKonto work;
  EXPECT_EQ(work.DeleteKonto(12345), 0);
  EXPECT_EQ(work.DeleteKonto(a.Nummer), 1);

  std::vector<std::string> left;
  for (const CUmsatz& u : StoredLines()) left.push_back(u.Verwendungszweck);
  EXPECT_EQ(left, (std::vector<std::string>{"b1", "c1"}));
  // The record keeps its place in the file and is only marked as free, so it can still be loaded
  // by its slot. Its PIN area has to be zero in the file too, not just empty in the loaded object.
  CKonto gone;
  ASSERT_EQ(gone.Load(a.Dnr), 1);
  EXPECT_EQ(gone.Belegt, 0);
  EXPECT_EQ(gone.GetPin(), "");
  const std::string slot = PlainSlots(g_KontenDatei.GetPath(), CKonto::kSize).at(static_cast<std::size_t>(a.Dnr));
  EXPECT_EQ(slot.substr(CKonto::kPinAreaOffset, 48), std::string(48, '\0'));
  CKonto kept;
  EXPECT_EQ(kept.LoadByNummer(b.Nummer), 1);
}
