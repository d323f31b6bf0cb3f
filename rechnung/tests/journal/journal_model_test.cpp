// The invoice journal's filters, period, sums and commands through its model.
#include <gtest/gtest.h>

#include "journal_env.h"
#include "other_copy.h"

namespace {

// Cell 1 of a row is the document number with its year, such as 1/26, so this gives content and
// order of the list in one comparable value.
std::vector<std::string> Numbers(const CJournalModel& m) {
  std::vector<std::string> out;
  for (const views::ViewRow& r : m.List().rows) out.push_back(r.cells[1]);
  return out;
}

// Amounts are net cents with 19 % tax on top, so 10000 becomes 11900 gross. December 2026 holds
// two open invoices, one paid, one overpaid, a credit note and a quote. The tests rely on these
// figures and on the order of adding.
class JournalFilled : public JournalTest {
 protected:
  void SetUp() override {
    JournalTest::SetUp();
    kunde = AddKunde("Müller GmbH");
    offen = AddDokument(kunde, 1, CDatum(1, 12, 2026), 10000);
    AddDokument(kunde, 2, CDatum(2, 12, 2026), 10000, CRechnung::kRechnung, 11900);
    AddDokument(kunde, 3, CDatum(3, 12, 2026), 10000, CRechnung::kRechnung, 20000);  // overpaid
    AddDokument(kunde, 4, CDatum(4, 12, 2026), -5000, CRechnung::kGutschrift);
    AddDokument(kunde, 0, CDatum(5, 12, 2026), 10000, CRechnung::kAngebot);
    // The edges of the period: 31.12. still belongs to December, while 1.1. and 30.11. lie one day
    // outside it.
    AddDokument(kunde, 6, CDatum(31, 12, 2026), 1000);
    AddDokument(kunde, 7, CDatum(1, 1, 2027), 1000);
    AddDokument(kunde, 8, CDatum(30, 11, 2026), 1000);
  }
  std::int32_t kunde = 0, offen = 0;
};

// The overpaid invoice (11900 gross, 20000 paid) and the credit note add 0 to the open sum, not a
// negative amount, which leaves 11900 + 1190 = 13090. Both are listed under the paid filter.
TEST_F(JournalFilled, FiltersPickTheDocumentsOfThePeriodAndNeverAQuote) {
  const struct {
    int filter;
    std::vector<std::string> numbers;
    std::int64_t mwst, brutto, offen;
  } cases[] = {
      {CJournalModel::kAlle, {"1/26", "2/26", "3/26", "4/26", "6/26"}, 1900 * 3 - 950 + 190, 11900 * 3 - 5950 + 1190,
       11900 + 1190},
      {CJournalModel::kOffene, {"1/26", "6/26"}, 1900 + 190, 11900 + 1190, 11900 + 1190},
      {CJournalModel::kBezahlte, {"2/26", "3/26", "4/26"}, 1900 * 2 - 950, 11900 * 2 - 5950, 0},
  };
  for (const auto& c : cases) {
    CJournalModel m(Ports());
    m.SetFilter(c.filter);
    m.Refresh();
    EXPECT_EQ(Numbers(m), c.numbers) << c.filter;
    EXPECT_EQ(m.SumMwst(), c.mwst) << c.filter;
    EXPECT_EQ(m.SumBrutto(), c.brutto) << c.filter;
    EXPECT_EQ(m.SumOffen(), c.offen) << c.filter;
    EXPECT_EQ(m.List().footer[2], std::to_string(c.numbers.size()) + " Rechnung(en)");
    EXPECT_EQ(m.List().footer[5], views::FormatCents64(c.brutto));
  }
}

TEST_F(JournalFilled, RowsShowCustomerAmountsAndTheOpenAmountInRedOnlyAboveZero) {
  CJournalModel m(Ports());
  m.Refresh();
  const auto& rows = m.List().rows;
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].cells[0], "01.12.2026");
  EXPECT_EQ(rows[0].cells[3], "Müller GmbH");
  EXPECT_EQ(rows[0].cells[5], views::FormatCents64(11900));
  EXPECT_EQ(rows[0].cells[6], "<red>" + views::FormatCents64(11900));
  EXPECT_EQ(rows[0].data, offen);
  EXPECT_EQ(rows[2].cells[6], views::FormatCents64(0));  // overpaid
  EXPECT_EQ(rows[3].cells[4], views::FormatCents64(-950));  // credit note
  EXPECT_EQ(rows[3].cells[6], views::FormatCents64(0));
  EXPECT_EQ(m.Title(), "<b>Alle Rechnungen 1.Dezember 2026 - 31.Dezember 2026");
}

// One invoice is 1071000000 cents gross, which fits an int32, but the third already takes the sum
// past 2147483647. The factor 30LL keeps the expected value in 64 bits as well.
TEST_F(JournalFilled, SumsAddTheAmountsThemselvesBeyondTheInt32Range) {
  for (int i = 0; i < 30; ++i) AddDokument(kunde, 100 + i, CDatum(10, 12, 2026), 900000000);
  CJournalModel m(Ports());
  m.Refresh();
  const std::int64_t brutto = 30LL * 1071000000 + 11900 * 3 - 5950 + 1190;
  EXPECT_EQ(m.SumBrutto(), brutto);
  EXPECT_EQ(m.List().footer[5], views::FormatCents64(brutto));
}

// Step(-1) goes one month forward and Step(1) one month back, starting from December 2026: {-1, 1,
// 1} passes January and December and ends in November.
TEST_F(JournalTest, StepperMovesWholeMonthsAcrossTheYearAndFebruaryEndsRight) {
  const struct {
    std::vector<int> steps;
    CDatum von, bis;
  } cases[] = {
      {{-1}, CDatum(1, 1, 2027), CDatum(31, 1, 2027)},
      {{-1, 1, 1}, CDatum(1, 11, 2026), CDatum(30, 11, 2026)},
      {{-1, -1}, CDatum(1, 2, 2027), CDatum(28, 2, 2027)},
      {{-1, -1, -12}, CDatum(1, 2, 2028), CDatum(29, 2, 2028)},
      {{0}, CDatum(1, 12, 2026), CDatum(31, 12, 2026)},
  };
  for (const auto& c : cases) {
    CJournalModel m(Ports());
    for (int s : c.steps) {
      // A value below -1 is a repeat count, not an argument for Step: -12 makes twelve calls of
      // Step(-1), from February 2027 to February 2028 with its 29 days.
      if (s < -1) {
        for (int i = 0; i < -s; ++i) m.Step(-1);
      } else {
        m.Step(s);
      }
    }
    EXPECT_TRUE(m.Von().Equals(c.von)) << m.Von().Format();
    EXPECT_TRUE(m.Bis().Equals(c.bis)) << m.Bis().Format();
  }
  CJournalModel januar(Ports());
  januar.Step(-1);
  januar.Step(1);
  januar.Step(1);
  EXPECT_EQ(januar.Title(), "<b>Alle Rechnungen 1.November 2026 - 30.November 2026");
}

// Another running copy's document shows at the next step or filter change, and
// its lines are read for the row; a customer created after the journal opened
// is named only when it is opened again.
TEST_F(JournalFilled, AnotherCopysDocumentShowsAtTheNextStep) {
  CJournalModel m(Ports());
  m.Refresh();
  ASSERT_EQ(Numbers(m), (std::vector<std::string>{"1/26", "2/26", "3/26", "4/26", "6/26"}));
  const std::int32_t neu_kunde = AddKunde("Neukunde AG");
  testenv::OtherCopy<CRechnung> other("rechnung.dat");
  other.SetKeepExtern(1);
  // The braces still name the fixture's kunde, since the range is evaluated before the loop
  // variable of the same name exists. Adding the customer to 20 gives the two documents different
  // numbers.
  for (std::int32_t kunde : {kunde, neu_kunde}) {
    CRechnung r = testenv::NetDokument(kunde, 20 + kunde, CDatum(20, 12, 2026), 5000, 2);
    r.Posten[0].Name = "Wartung";
    ASSERT_EQ(other.Append(r), 1);
  }
  other.Later();
  // Step(0) stays in the month but still picks up the new documents. They are expected after 6/26
  // of 31.12. although they are dated 20.12., so the rows are not sorted by date.
  m.Step(0);
  ASSERT_EQ(m.List().rows.size(), 7U);
  const views::ViewRow& row = m.List().rows[5];
  EXPECT_EQ(row.cells[2], "Wartung");
  EXPECT_EQ(row.cells[3], "Müller GmbH");
  EXPECT_EQ(row.cells[5], views::FormatCents64(5950));
  EXPECT_EQ(m.List().rows[6].cells[3], "");
  EXPECT_TRUE(m.SetFilter(CJournalModel::kOffene));
  // These are 1/26, 6/26 and the two new unpaid documents.
  EXPECT_EQ(m.List().rows.size(), 4U);
  CJournalModel again(Ports());
  again.Refresh();
  EXPECT_EQ(again.List().rows[6].cells[3], "Neukunde AG");
}

TEST_F(JournalFilled, PeriodDialogRefreshesOnlyOnOk) {
  CJournalModel m(Ports());
  m.Refresh();
  EXPECT_FALSE(m.Zeitraum(nullptr));
  // Up to here the port played a cancelled dialog. Both bounds belong to the period, so 7/26 and
  // 8/26 join the five rows of December.
  zeitraum_von = CDatum(30, 11, 2026);
  zeitraum_bis = CDatum(1, 1, 2027);
  EXPECT_TRUE(m.Zeitraum(nullptr));
  EXPECT_EQ(m.List().rows.size(), 7u);
}

TEST_F(JournalFilled, DeleteAsksWithTheCountAndKeepsTheSlots) {
  CJournalModel m(Ports());
  m.Refresh();
  answer = plat::kIdCancel;
  EXPECT_FALSE(m.Loeschen({0, 1}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Wollen Sie wirklich 2 Rechnung(en) löschen?"), std::string::npos);
  EXPECT_EQ(m.List().rows.size(), 5u);
  answer = plat::kIdOk;
  EXPECT_TRUE(m.Loeschen({0, 1}));
  EXPECT_EQ(Numbers(m), (std::vector<std::string>{"3/26", "4/26", "6/26"}));
  EXPECT_EQ(m.SumBrutto(), 11900 - 5950 + 1190);
  CRechnung r;
  // The record may fail to load or load as unoccupied; either counts as deleted.
  EXPECT_FALSE(r.LoadByNummer(offen) && r.Belegt);
}

TEST_F(JournalFilled, PayingUnderTheOpenFilterKeepsTheRowWithNewAmounts) {
  CJournalModel m(Ports());
  m.SetFilter(CJournalModel::kOffene);
  payment = 11900;
  EXPECT_TRUE(m.Bezahlen(0, nullptr));
  ASSERT_EQ(m.List().rows.size(), 2u);
  // The paid row no longer matches the filter, yet it stays in place with 0 open until Refresh
  // builds the list anew.
  EXPECT_EQ(m.List().rows[0].cells[6], views::FormatCents64(0));
  EXPECT_EQ(m.SumOffen(), 1190);
  CRechnung r;
  ASSERT_TRUE(r.LoadByNummer(offen));
  EXPECT_EQ(r.Bezahlt, 11900);
  m.Refresh();
  EXPECT_EQ(Numbers(m), std::vector<std::string>{"6/26"});
}

TEST_F(JournalFilled, EditSavesAndRewritesTheRowAndShowCustomerReturnsToTheJournal) {
  CJournalModel m(Ports());
  m.Refresh();
  EXPECT_TRUE(m.Bearbeiten(0, nullptr));
  EXPECT_EQ(edited, std::vector<std::int32_t>{offen});
  // The edit port doubled the price: 20000 net plus 3800 tax.
  EXPECT_EQ(m.List().rows[0].cells[5], views::FormatCents64(23800));
  // Row 9 lies beyond the five rows of the list, so the call has to report false.
  EXPECT_FALSE(m.Bearbeiten(9, nullptr));
  EXPECT_TRUE(m.KundeAnzeigen(0));
  EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, int>>{{kunde, 3}}));
}

TEST_F(JournalFilled, PrintTakesTheTitleWithoutMarkup) {
  CJournalModel m(Ports());
  m.SetFilter(CJournalModel::kBezahlte);
  // SetFilter alone has brought the title up to date; its leading bold mark must not reach the
  // print port.
  EXPECT_EQ(m.Ausgabe(views::ListOutput::kPrint), 1);
  EXPECT_EQ(printed, std::vector<std::string>{"Bezahlte Rechnungen 1.Dezember 2026 - 31.Dezember 2026"});
}

}  // namespace
