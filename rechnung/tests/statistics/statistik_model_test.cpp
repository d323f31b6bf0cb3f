// The statistics model: buckets in month and year view, bars per article,
// credit notes and cancellations, stepping across a year, titles and labels,
// and totals beyond 32 bits.
#include "views/statistik/statistik_model.h"

#include <limits>

#include "listen_env.h"

namespace {

using listentest::ListenTest;

using Bars = std::vector<std::pair<std::string, std::int64_t>>;

// Reduces a chart to labels and cents so that a whole chart can be compared in one expectation,
// order included. The data member is dropped and has to be checked on the bar itself.
Bars BarsOf(const CStatistikModel& m, int chart) {
  Bars bars;
  for (const StatistikBar& b : m.Bars(chart)) bars.push_back({b.label, b.cents});
  return bars;
}

class StatistikTest : public ListenTest {
 protected:
  // Step(1) goes back in time, so the loop reaches earlier periods and leaves the model at its
  // start when the wanted one is later. Year times 12 plus month makes periods comparable: from
  // December 2026 (24324) to January 2026 (24313) takes 11 steps in month view. The mode is set
  // first because it decides how far a step goes, and Refresh comes last so that the bars belong
  // to the period reached.
  CStatistikModel Model(int mode, const CDatum& periode) {
    CStatistikModel m;
    m.SetMode(mode);
    while (m.Periode().GetYear() * 12 + m.Periode().GetMonth() > periode.GetYear() * 12 + periode.GetMonth()) m.Step(1);
    m.Refresh();
    return m;
  }
};

TEST_F(StatistikTest, StartsInYearViewOfTodaysMonthWithTitlesAndLabels) {
  CStatistikModel m;
  EXPECT_EQ(m.Mode(), CStatistikModel::kJahr);
  // The period is held as the first day of its month.
  EXPECT_TRUE(m.Periode().Equals(CDatum(1, 12, 2026)));
  EXPECT_EQ(m.Title(), "<b>Statistik für das Jahr 2026");
  EXPECT_EQ(m.PrintTitle(CStatistikModel::kZahlungen), "Zahlungseingänge für das Jahr 2026");
  EXPECT_EQ(m.BarCount(), 12);
  // Bars count from 0, so 2 is March in year view and 30 is the 31st in month view.
  EXPECT_EQ(m.BarLabel(2), " März 26 ");
  // SetMode answers whether the mode changed, so setting the current one again gives false.
  EXPECT_FALSE(m.SetMode(CStatistikModel::kJahr));
  EXPECT_TRUE(m.SetMode(CStatistikModel::kMonat));
  EXPECT_EQ(m.Title(), "<b>Statistik für den Monat Dezember 2026");
  EXPECT_EQ(m.BarLabel(30), " 31. Dez ");
  EXPECT_EQ(m.PrintTitle(CStatistikModel::kArtikel), "Artikelumsatz für den Monat Dezember 2026");
}

TEST_F(StatistikTest, SteppingAcrossTheYearAndFebruary) {
  CStatistikModel m;
  m.SetMode(CStatistikModel::kMonat);
  for (int i = 0; i < 12; ++i) m.Step(1);  // Dec 2026 back to Dec 2025
  // A negative step goes forward, here over the turn of the year from December 2025 to January
  // 2026.
  m.Step(-1);
  EXPECT_TRUE(m.Periode().Equals(CDatum(1, 1, 2026)));
  m.Step(1);
  EXPECT_TRUE(m.Periode().Equals(CDatum(1, 12, 2025)));
  // A step of 0 leaves the period alone.
  m.Step(0);
  EXPECT_TRUE(m.Periode().Equals(CDatum(1, 12, 2025)));
  // Ten months back from December 2025 is February 2025, not a leap year, hence 28 bars.
  for (int i = 0; i < 10; ++i) m.Step(1);
  EXPECT_TRUE(m.Periode().Equals(CDatum(1, 2, 2025)));
  EXPECT_EQ(m.Bars(CStatistikModel::kRechnungen).size(), 28u);
  m.SetMode(CStatistikModel::kJahr);
  // In year view the same step moves by a whole year, from 2025 to 2026.
  m.Step(-1);
  EXPECT_EQ(m.Periode().GetYear(), 2026);
  EXPECT_EQ(m.Bars(CStatistikModel::kZahlungen).size(), 12u);
}

TEST_F(StatistikTest, DocumentsCountByDateQuotesNeverCreditNotesLower) {
  const std::int32_t a = AddArtikel("1", "Kaffee", 1000);
  AddRechnung(1, CDatum(31, 1, 2026), a, 10000);                          // 116.00 gross
  AddRechnung(2, CDatum(1, 2, 2026), a, 5000);                            // 58.00
  AddRechnung(3, CDatum(31, 1, 2026), a, 99900, CRechnung::kAngebot);     // quote
  AddRechnung(4, CDatum(15, 1, 2026), a, -2000, CRechnung::kGutschrift);  // -23.20
  AddRechnung(5, CDatum(31, 1, 2025), a, 10000);                          // other year
  CStatistikModel jan = Model(CStatistikModel::kMonat, CDatum(1, 1, 2026));
  // A reference into the model, so jan has to outlive it.
  const auto& bars = jan.Bars(CStatistikModel::kRechnungen);
  ASSERT_EQ(bars.size(), 31u);
  // Amounts are gross with 16 percent tax: 10000 becomes 11600 on the 31st (index 30) and -2000
  // becomes -2320 on the 15th (index 14). Together they give 9280; the quote of the same day and
  // the document of 2025 add nothing.
  EXPECT_EQ(bars[30].cents, 11600);
  EXPECT_EQ(bars[14].cents, -2320);
  EXPECT_EQ(jan.Total(CStatistikModel::kRechnungen), 9280);
  CStatistikModel year = Model(CStatistikModel::kJahr, CDatum(1, 12, 2026));
  // March has no documents but still gets a bar of 0. The year's total is 9280 + 5800 = 15080.
  const Bars expected_start = {{" Januar 26 ", 9280}, {" Februar 26 ", 5800}, {" März 26 ", 0}};
  const Bars all = BarsOf(year, CStatistikModel::kRechnungen);
  EXPECT_EQ(Bars(all.begin(), all.begin() + 3), expected_start);
  EXPECT_EQ(year.Total(CStatistikModel::kRechnungen), 15080);
}

TEST_F(StatistikTest, ArticleBarsByRevenueDeletedArticlesTogether) {
  const std::int32_t kaffee = AddArtikel("1", "Kaffee", 1000);
  const std::int32_t tee = AddArtikel("2", "Tee aus Ostfriesland mit Kandis", 1000);
  AddArtikel("3", "Ohne Umsatz", 1000);
  AddRechnung(1, CDatum(3, 12, 2026), kaffee, 1000);
  AddRechnung(2, CDatum(4, 12, 2026), tee, 5000);
  AddRechnung(3, CDatum(5, 12, 2026), 999, 2000);  // article no longer exists
  CStatistikModel m = Model(CStatistikModel::kJahr, CDatum(1, 12, 2026));
  // Bars run from the highest revenue down, the article without revenue gets none, and a long name
  // is shortened. The document for the unknown number 999 goes into the bar for deleted articles
  // and still counts in the total: 5800 + 2320 + 1160 = 9280.
  const Bars expected = {{" Tee aus Ostfriesland ", 5800}, {" (Gelöschte Artikel) ", 2320}, {" Kaffee ", 1160}};
  EXPECT_EQ(BarsOf(m, CStatistikModel::kArtikel), expected);
  // The bar carries the article's number, which still identifies it when the label is shortened.
  EXPECT_EQ(m.Bars(CStatistikModel::kArtikel)[0].data, tee);
  EXPECT_EQ(m.Total(CStatistikModel::kArtikel), 9280);
}

TEST_F(StatistikTest, PaymentsByDateCancellationsLower) {
  const std::int32_t a = AddArtikel("1", "Kaffee", 1000);
  const CRechnung r = AddRechnung(1, CDatum(1, 12, 2026), a, 10000);
  AddZahlung(r, 5000, CDatum(2, 12, 2026));
  AddZahlung(r, 3000, CDatum(9, 12, 2026));
  AddZahlung(r, -3000, CDatum(9, 12, 2026));
  AddZahlung(r, 7000, CDatum(1, 11, 2026));
  CStatistikModel m = Model(CStatistikModel::kMonat, CDatum(1, 12, 2026));
  // Payments count as entered, without tax added. Index 1 is the 2nd; on the 9th, 3000 and -3000
  // cancel out to 0. The 7000 from November lie outside the month, so the total stays at 5000.
  EXPECT_EQ(m.Bars(CStatistikModel::kZahlungen)[1].cents, 5000);
  EXPECT_EQ(m.Bars(CStatistikModel::kZahlungen)[8].cents, 0);
  EXPECT_EQ(m.Total(CStatistikModel::kZahlungen), 5000);
}

TEST_F(StatistikTest, LargeYearsAddUpIn64Bits) {
  const std::int32_t a = AddArtikel("1", "Maschine", 1000);
  // Each payment of 1073741823 fits into 32 bits, and so do two of them, but the third takes the
  // sum past 2147483647.
  const std::int32_t big = std::numeric_limits<std::int32_t>::max() / 2;  // 10.7 million per month
  for (int month = 1; month <= 4; ++month) {
    CRechnung r = AddRechnung(month, CDatum(10, month, 2026), a, big / 2);
    // The tax is cleared before the item is copied, so both items are without it. Each document
    // then comes to 2 × 536870911 = 1073741822, which still fits into 32 bits by itself.
    r.Posten[0].Mwst = 0;
    r.Posten[1] = r.Posten[0];
    EXPECT_EQ(r.Save(), 1);
    AddZahlung(r, big, CDatum(10, month, 2026));
  }
  CStatistikModel m = Model(CStatistikModel::kJahr, CDatum(1, 12, 2026));
  // The LL makes the multiplication itself 64 bits wide; with a plain 4 the expected value would
  // overflow.
  EXPECT_EQ(m.Total(CStatistikModel::kZahlungen), 4LL * big);
  EXPECT_GT(m.Total(CStatistikModel::kRechnungen), std::int64_t{std::numeric_limits<std::int32_t>::max()});
  // The documents name a single existing article, so the article chart has to add up to the same
  // total.
  EXPECT_EQ(m.Total(CStatistikModel::kArtikel), m.Total(CStatistikModel::kRechnungen));
}

}  // namespace
