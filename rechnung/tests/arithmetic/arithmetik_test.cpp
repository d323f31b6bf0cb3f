// Invoice arithmetic: line totals, document totals in both price modes, discount,
// postage VAT, open amounts, rates not yet fixed, the range guard and the price
// conversions.
#include <vector>

#include "accessor_env.h"
#include "data/artikel.h"
#include "data/rechnung.h"
#include "data/rechnung_arithmetik.h"

namespace {

// One invoice line as the table writes it. The amount is in hundredths, so 300 at a price of 1999
// means 3.00 x 19.99 = 59.97.
struct Line {
  std::int32_t anzahl;  // hundredths
  std::int32_t preis;   // cents
  std::int32_t mwst;    // VAT class
};

// A document and its expected sums, filled by position, so the order of the members must match the
// rows of the tables. Rates and the discount are hundredths of a percent: 1600 is 16 %, 333 is
// 3.33 %.
struct TotalsCase {
  const char* name;
  int brutto_mode;
  std::int32_t rate1, rate2, rabatt, porto;
  int porto_mwst;
  std::vector<Line> lines;
  CRechnungSummen expected;
};

// Builds the document in memory without touching a file. Slots beyond the listed lines keep what
// CRechnung gives them, and a case must not list more lines than Posten has slots.
CRechnung Document(const TotalsCase& c) {
  CRechnung r;
  r.Bruttopreise = c.brutto_mode;
  r.MwSt[0] = c.rate1;
  r.MwSt[1] = c.rate2;
  r.Rabatt = c.rabatt;
  r.Porto = c.porto;
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    CRechnungPosten& p = r.Posten[i];
    // A line with neither amount nor price becomes an empty slot. The case with {0, 0, 0} in third
    // place needs this: the 50.00 line behind it must not count, and the net sum stays at 300.
    p.Typ = c.lines[i].anzahl == 0 && c.lines[i].preis == 0 ? CRechnungPosten::kLeer : CRechnungPosten::kArtikel;
    p.Anzahl = c.lines[i].anzahl;
    p.Preis = c.lines[i].preis;
    p.Mwst = c.lines[i].mwst;
  }
  return r;
}

// Values of Bruttopreise in a document: 0 for net prices, 1 for gross prices. A document whose
// mode is not fixed yet carries -1 instead.
constexpr int kNet = 0;
constexpr int kGross = 1;

// netto, rabatt, mwst1, mwst2 (with postage VAT), brutto
const TotalsCase kTotals[] = {
    {"net 3.00 x 19.99 at 16 %", kNet, 700, 1600, 0, 0, 1, {{300, 1999, 2}}, {5997, 0, 0, 960, 6957}},
    {"gross 1.00 x 10.70 at 7 %", kGross, 700, 1600, 0, 0, 1, {{100, 1070, 1}}, {1000, 0, 70, 0, 1070}},
    {"gross 10.00 at 16 %", kGross, 700, 1600, 0, 0, 1, {{100, 1000, 2}}, {862, 0, 0, 138, 1000}},
    {"net half cent of VAT rounds up", kNet, 700, 1600, 0, 0, 1, {{100, 50, 1}}, {50, 0, 4, 0, 54}},
    {"net credit half cent rounds down", kNet, 700, 1600, 0, 0, 1, {{100, -50, 1}}, {-50, 0, -4, 0, -54}},
    {"gross half cent of net", kGross, 700, 10000, 0, 0, 1, {{100, 1, 2}, {100, 1, 0}}, {2, 0, 0, 0, 2}},
    {"gross credit half cent", kGross, 700, 10000, 0, 0, 1, {{100, -1, 2}}, {-1, 0, 0, 0, -1}},
    {"net credit note", kNet, 700, 1600, 0, 0, 1, {{100, -1999, 2}}, {-1999, 0, 0, -320, -2319}},
    {"net line halves by the price sign", kNet, 700, 1600, 0, 0, 1,
     {{50, 99, 0}, {50, -99, 0}, {-50, 99, 0}}, {-49, 0, 0, 0, -49}},
    {"net discount 3.33 % truncated", kNet, 700, 1600, 333, 0, 1, {{100, 999, 0}}, {999, 33, 0, 0, 966}},
    {"gross discount 10 %", kGross, 700, 1600, 1000, 0, 1, {{100, 1070, 1}}, {1000, 100, 63, 0, 963}},
    {"net postage VAT truncated", kNet, 700, 1600, 0, 499, 1, {}, {0, 0, 0, 79, 578}},
    {"net postage without VAT", kNet, 700, 1600, 0, 499, 0, {}, {0, 0, 0, 0, 499}},
    {"gross postage VAT", kGross, 700, 1600, 0, 1160, 1, {{100, 1070, 1}}, {1000, 0, 70, 160, 2230}},
    {"gross postage without VAT", kGross, 700, 1600, 0, 1160, 0, {}, {0, 0, 0, 0, 1160}},
    {"first empty slot ends the lines", kNet, 700, 1600, 0, 0, 1,
     {{100, 100, 0}, {200, 100, 0}, {0, 0, 0}, {100, 5000, 0}}, {300, 0, 0, 0, 300}},
    {"gross class whose lines cancel, with discount", kGross, 700, 1600, 1000, 0, 1,
     {{100, 1070, 1}, {100, -1070, 1}, {100, 1160, 2}}, {1000, 100, 0, 144, 1044}},
    {"net lines that cancel", kNet, 700, 1600, 500, 0, 1, {{100, 999, 1}, {100, -999, 1}}, {0, 0, 0, 0, 0}},
    {"class outside 0..2 counts as class 2", kNet, 700, 1600, 0, 0, 1, {{100, 1000, 7}}, {1000, 0, 0, 160, 1160}},
    {"100.00 x 2,147.49 does not wrap", kNet, 700, 1600, 0, 0, 1, {{10000, 214749, 0}},
     {21474900, 0, 0, 0, 21474900}},
};

// Compares all five sums, so a wrong split between net and VAT shows even where the gross total
// happens to agree.
bool Same(const CRechnungSummen& a, const CRechnungSummen& b) {
  return a.netto == b.netto && a.rabatt == b.rabatt && a.mwst1 == b.mwst1 && a.mwst2 == b.mwst2 &&
         a.brutto == b.brutto;
}

// Prints the sums in the order in which the tables list them, so a failure can be compared with
// its row directly.
std::string Show(const CRechnungSummen& s) {
  return std::to_string(s.netto) + " " + std::to_string(s.rabatt) + " " + std::to_string(s.mwst1) + " " +
         std::to_string(s.mwst2) + " " + std::to_string(s.brutto);
}

}  // namespace

// Each case goes through the free function, the total amount and the member function, which must
// agree. In gross mode with 10 % discount, 1070 at 7 % splits into 1000 net and 70 VAT; the
// discount takes 100 from the net sum and leaves 63 VAT, giving 1000 - 100 + 63 = 963.
TEST_F(AccessorTest, DocumentTotals) {
  for (const TotalsCase& c : kTotals) {
    SCOPED_TRACE(c.name);
    // Whether postage carries VAT is a setting and not part of the document, so it must be set for
    // each case before anything is computed.
    Set("portomwst", std::to_string(c.porto_mwst));
    CRechnung r = Document(c);
    CRechnungSummen s;
    ASSERT_EQ(ComputeTotals(r, s), 1);
    EXPECT_TRUE(Same(s, c.expected)) << Show(s);
    EXPECT_EQ(GetGesamtbetrag(r), c.expected.brutto);
    CRechnungSummen m;
    ASSERT_EQ(r.ComputeTotals(m.netto, m.rabatt, m.mwst1, m.mwst2, m.brutto), 1);
    EXPECT_TRUE(Same(m, c.expected)) << Show(m);
  }
}

// Amount times price is divided by 100 and rounded to the nearest cent; an exact half goes towards
// the sign of the price. So 50 x 99 = 49.5 gives 50, 50 x -99 gives -50, but -50 x 99 gives -49
// and -50 x -99 gives 49.
TEST_F(AccessorTest, LineTotals) {
  const struct {
    std::int32_t anzahl, preis;
    // 64 bits wide, as the intermediate product can leave the 32-bit range: 10000 x 214749 is
    // 2147490000, just above 2147483647, though the result 21474900 fits easily.
    std::int64_t betrag;
  } cases[] = {{50, 99, 50},   {50, -99, -50},          {-50, 99, -49},        {-50, -99, 49},
               {300, 1999, 5997}, {10000, 214749, 21474900}, {0, 12345, 0}, {1, 49, 0}, {1, 50, 1},
               // products of the other sign than the price keep their exact cents
               {-100, 1000, -1000}, {-100, 1001, -1001}, {-300, 1999, -5997}, {-1, 51, -1},
               {-100, -1000, 1000}, {-300, -1999, 5997}, {-1, -51, 1}};
  for (const auto& c : cases) {
    CRechnungPosten p;
    p.Typ = CRechnungPosten::kArtikel;
    p.Anzahl = c.anzahl;
    p.Preis = c.preis;
    EXPECT_EQ(GetBetrag(p), c.betrag) << c.anzahl << " x " << c.preis;
  }
}

// Sums that do not fit 32 bits make ComputeTotals return 0 instead of wrapping. The limit also
// holds on the way to the total: the line of 9999990000 cents is refused although the next line
// would bring the sum back to zero. With VAT, 2000000000 grows to 2320000000 and is refused as
// well.
TEST_F(AccessorTest, DocumentsBeyondTheAmountRangeAreRefused) {
  const TotalsCase cases[] = {
      {"class sum", kNet, 700, 1600, 0, 0, 1, {{100, 2000000000, 0}, {100, 2000000000, 0}}, {}},
      {"one line", kNet, 700, 1600, 0, 0, 1, {{2147483647, 2147483647, 1}}, {}},
      {"one line the next cancels", kNet, 700, 1600, 0, 0, 1, {{10000, 99999900, 0}, {10000, -99999900, 0}}, {}},
      {"VAT on top", kNet, 700, 1600, 0, 0, 1, {{100, 2000000000, 2}}, {}},
      {"postage on top", kGross, 700, 1600, 0, 2000000000, 1, {{100, 2000000000, 0}}, {}},
  };
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(c.name);
    CRechnung r = Document(c);
    r.Bezahlt = -5;
    CRechnungSummen s;
    EXPECT_EQ(ComputeTotals(r, s), 0);
    // A refused document must leave no partial sums behind: all five are zero, and the total
    // amount reads 0 too.
    EXPECT_TRUE(Same(s, CRechnungSummen{})) << Show(s);
    EXPECT_EQ(GetGesamtbetrag(r), 0);
  }
}

// The document comes to 1160 with VAT. GetOffen ignores the reminder fee, GetOffenGesamt adds it
// before the payment is taken off, and neither falls below zero: with 1500 paid and a fee of 500
// they give 0 and 1160 + 500 - 1500 = 160. An offer owes nothing, even with a fee.
TEST_F(AccessorTest, OpenAmounts) {
  const struct {
    int typ;
    std::int32_t bezahlt, mahngeb, offen, offen_gesamt;
  } cases[] = {
      {CRechnung::kRechnung, 0, 500, 1160, 1660},  {CRechnung::kRechnung, 1000, 0, 160, 160},
      {CRechnung::kRechnung, 2000, 500, 0, 0},     {CRechnung::kRechnung, 1500, 500, 0, 160},
      {CRechnung::kAngebot, 0, 500, 0, 0},         {CRechnung::kGutschrift, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bezahlt);
    CRechnung r = Document({"", kNet, 700, 1600, 0, 0, 1, {{100, 1000, 2}}, {}});
    // A credit note has a negative price, so its total is -1160; the open amounts must still be 0
    // and not negative.
    if (c.typ == CRechnung::kGutschrift) r.Posten[0].Preis = -1000;
    r.Typ = c.typ;
    r.Bezahlt = c.bezahlt;
    r.Mahngeb = c.mahngeb;
    EXPECT_EQ(GetOffen(r), c.offen);
    EXPECT_EQ(GetOffenGesamt(r), c.offen_gesamt);
  }
}

TEST_F(AccessorTest, RatesAndModeNotYetFixedTakeTheSettingsOnce) {
  Set("mwst1", "1900");
  Set("Bruttopreise", "1");
  // Only the first rate is -1, meaning not yet fixed, but that is enough for both rates to be
  // taken from the settings: the 1600 given here is replaced by 1900.
  CRechnung r = Document({"", kGross, -1, 1600, 0, 0, 1, {{100, 1190, 2}}, {}});
  r.Bruttopreise = -1;
  // Class 0 is free of VAT and answers 0 even before the document's rates are fixed.
  EXPECT_EQ(GetMwstSatz(r, 0), 0);
  CRechnungSummen s;
  ASSERT_EQ(ComputeTotals(r, s), 1);
  EXPECT_EQ(r.MwSt[0], 700);
  EXPECT_EQ(r.MwSt[1], 1900);
  EXPECT_EQ(r.Bruttopreise, 1);
  // Shows that the mode was taken over before the sums were made: 1190 read as a gross price at 19
  // % gives 1000 net, while net mode would have left 1190.
  EXPECT_EQ(s.netto, 1000);
  // Later changes to the settings must not alter a document whose rates and mode are fixed. It
  // keeps 19 % and gross prices, so the VAT stays at 190.
  Set("mwst1", "1600");
  Set("Bruttopreise", "0");
  ASSERT_EQ(ComputeTotals(r, s), 1);
  // Classes count from 1 and the array from 0, so class 2 reads MwSt[1].
  EXPECT_EQ(GetMwstSatz(r, 2), 1900);
  EXPECT_EQ(s.mwst2, 190);
  // Unlike ComputeTotals, this overwrites rates that are already fixed with the current settings.
  StampMwstSaetze(r);
  EXPECT_EQ(r.MwSt[1], 1600);
}

// Both directions round to the nearest cent and treat negative amounts alike: 1160 at 16 % becomes
// 1345.6, so 1346, and -116 becomes -134.56, so -135.
TEST_F(AccessorTest, NetGrossConversions) {
  const struct {
    std::int32_t amount, rate, netto, brutto;
  } cases[] = {{0, 1600, 0, 0}, {-116, 1600, -100, -135}, {1160, 1600, 1000, 1346}, {1070, 700, 1000, 1145}};
  for (const auto& c : cases) {
    EXPECT_EQ(BruttoToNetto(c.amount, c.rate), c.netto) << c.amount;
    EXPECT_EQ(NettoToBrutto(c.amount, c.rate), c.brutto) << c.amount;
  }
  EXPECT_EQ(NettoToBrutto(2147483647, 1600), 2147483647);  // saturates instead of wrapping

  EXPECT_EQ(EingabeBruttoToNetto(1070, 700), 1000);
  EXPECT_EQ(EingabeNettoToBrutto(2000, 700), 2140);
  EXPECT_EQ(EingabeBruttoToNetto(-1160, 1600), -1000);
  EXPECT_EQ(EingabeNettoToBrutto(-1000, 1600), -1160);
  EXPECT_EQ(EingabeNettoToBrutto(0, 1600), 0);
}

TEST_F(AccessorTest, ArticlePricesFollowThePriceMode) {
  CArtikel a;
  a.Mwst = 2;
  a.Preis[0] = 1000;
  a.Preis[1] = 0;
  a.Preis[2] = -1000;
  // The new mode has to be set before ConvertPrices runs, as the direction follows from it:
  // towards gross, 1000 in class 2 becomes 1160, and back in net mode 1160 becomes 1000 again. A
  // zero price stays zero and a negative one keeps its sign.
  Set("Bruttopreise", "1");
  ConvertPrices(a);
  EXPECT_EQ(a.Preis[0], 1160);
  EXPECT_EQ(a.Preis[1], 0);
  EXPECT_EQ(a.Preis[2], -1160);
  Set("Bruttopreise", "0");
  ConvertPrices(a);
  EXPECT_EQ(a.Preis[0], 1000);
  EXPECT_EQ(a.Preis[2], -1000);
}
