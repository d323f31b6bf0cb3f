// Comparing cell texts by the six sort types.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "core/datum.h"
#include "ui/list_ctrl_ex_sort.h"

namespace {

// Shared by two tests; the second leaves sorted empty, because it works out the expected order
// itself.
struct SortCase {
  int type;
  std::vector<std::string> input;
  std::vector<std::string> sorted;
};

TEST(ListSort, EachTypeOrdersItsTexts) {
  // In text order "ähre" follows "Zeta", since its letter lies behind the plain alphabet in
  // Windows-1252. Empty dates and times come first. The day-of-year type leaves out the year, so
  // 24.12.1970 ends up behind 01.01.2006.
  const SortCase cases[] = {
      {ui::kSortText, {"beta", "Alpha", "ähre", "Zeta"}, {"Alpha", "beta", "Zeta", "ähre"}},
      {ui::kSortNumber, {"10.00 EUR", "9.50 EUR", "-1.00 EUR"}, {"-1.00 EUR", "9.50 EUR", "10.00 EUR"}},
      {ui::kSortNumberDown, {"9.50 EUR", "10.00 EUR", "-1.00 EUR"}, {"10.00 EUR", "9.50 EUR", "-1.00 EUR"}},
      {ui::kSortDate, {"31.12.2005", "", "01.01.2006"}, {"", "31.12.2005", "01.01.2006"}},
      {ui::kSortDayOfYear, {"24.12.1970", "01.01.2006", "31.02.2001"}, {"01.01.2006", "31.02.2001", "24.12.1970"}},
      {ui::kSortTime, {"14:05", "09:30", "", "14:00"}, {"", "09:30", "14:00", "14:05"}},
  };
  for (const SortCase& c : cases) {
    std::vector<std::string> v = c.input;
    std::stable_sort(v.begin(), v.end(), [&c](const std::string& a, const std::string& b) {
      // Strictly less than zero: treating equal texts as smaller would break the ordering that
      // std::stable_sort requires.
      return ui::CompareCellTexts(a, b, c.type) < 0;
    });
    EXPECT_EQ(v, c.sorted) << "type " << c.type;
  }
}

// Returns row indexes, not texts: for "b", "a" sorted as text that is 1, 0. The views handed out
// point into texts, which outlives the call.
std::vector<std::size_t> OrderOf(const std::vector<std::string>& texts, int type) {
  return ui::SortedOrder(texts.size(), [&texts](std::size_t i) { return std::string_view(texts[i]); }, type);
}

// The order of a whole column is the order of comparing its texts two by two,
// equal texts in the order given.
TEST(ListSort, ColumnOrderIsThatOfComparingItsTexts) {
  // Chosen for ties and extremes: words differing only in case, repeated amounts, infinities, and
  // signed zeros, which are equal as numbers but not in their bits. Type 7 is unknown, so its
  // texts count as equal and keep their order.
  const SortCase cases[] = {
      {ui::kSortText, {"beta", "Alpha", "ähre", "Zeta", "BETA", "Łódź", "_x"}, {}},
      {ui::kSortNumber, {"10.00 EUR", "", "9.50 EUR", "-1.00 EUR", "10.00 EUR", "nan", "x"}, {}},
      {ui::kSortNumberDown, {"9.50 EUR", "10.00 EUR", "", "-1.00 EUR", "9.50 EUR"}, {}},
      {ui::kSortNumber, {"-0", "0", "-0.5", "1e300", "-1e300", "inf", "-inf", "0.001", "3", "-0.0", "2.5e-8"}, {}},
      {ui::kSortNumberDown, {"-0", "0", "-0.5", "1e300", "-1e300", "inf", "-inf", "0.001", "3", "0.0"}, {}},
      {ui::kSortTime, {"14:05", "09:30", "", "14:00", "9", "25:00"}, {}},
      {7, {"b", "a"}, {}},
  };
  for (const SortCase& c : cases) {
    // The reference starts as 0, 1, 2 and so on and is sorted stably by pairwise comparison, so
    // that ties keep the lower index first.
    std::vector<std::size_t> expected(c.input.size());
    std::iota(expected.begin(), expected.end(), std::size_t{0});
    std::stable_sort(expected.begin(), expected.end(), [&c](std::size_t a, std::size_t b) {
      return ui::CompareCellTexts(c.input[a], c.input[b], c.type) < 0;
    });
    EXPECT_EQ(OrderOf(c.input, c.type), expected) << "type " << c.type;
  }
}

// Dates sort as CDatum reads them, in every form it reads, however quickly
// the common "dd.mm.yyyy" is read.
TEST(ListSort, DatesSortAsCDatumReadsThem) {
  // Besides plain dates these are short forms, impossible days and months, years far off and a
  // text that is no date. 31.12.2005 stands at index 0 and again at 13, and must come out in that
  // order.
  const std::vector<std::string> texts = {"31.12.2005", "",           "01.01.2006", "31.02.2001", "28.02.2001",
                                          "1.3.01",     "00.01.2006", "15.13.2006", "01.01.0099", "45.02.2004",
                                          "29.02.2004", "<red>x",     "01.01.2101", "31.12.2005", "24.12.1970"};
  const auto date = [](const std::string& t) {
    CDatum d;
    // Whatever a failed Parse leaves in the date is thrown away, so unreadable texts all count as
    // the same fresh CDatum.
    if (!d.Parse(t)) d = CDatum();
    return d;
  };
  for (const int type : {ui::kSortDate, ui::kSortDayOfYear}) {
    std::vector<std::size_t> expected(texts.size());
    std::iota(expected.begin(), expected.end(), std::size_t{0});
    std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
      const CDatum x = date(texts[a]), y = date(texts[b]);
      // When just one of the two is set, the unset one is the smaller and goes to the front.
      if (x.IsSet() != y.IsSet()) return !x.IsSet();
      // A year of 0 on both sides takes it out of the comparison, leaving month and day:
      // 24.12.1970 then comes before 31.12.2005 by its day alone.
      const int year_x = type == ui::kSortDate ? x.GetYear() : 0, year_y = type == ui::kSortDate ? y.GetYear() : 0;
      return std::make_tuple(year_x, x.GetMonth(), x.GetDay()) < std::make_tuple(year_y, y.GetMonth(), y.GetDay());
    });
    EXPECT_EQ(OrderOf(texts, type), expected) << "type " << type;
  }
}

TEST(ListSort, TextIgnoresCaseAndUnknownTypesAreEqual) {
  EXPECT_EQ(ui::CompareCellTexts("müller", "MÜLLER", ui::kSortText), 0);
  EXPECT_EQ(ui::CompareCellTexts("ärger ł", "ÄRGER ?", ui::kSortText), 0);  // a letter 1252 lacks reads as "?"
  EXPECT_LT(ui::CompareCellTexts("€ 5", "ÿ", ui::kSortText), 0);             // 0x80 before 0x9F (Ÿ)
  // Types outside the known ones compare everything as equal instead of failing, so sorting by
  // them leaves the rows where they are.
  EXPECT_EQ(ui::CompareCellTexts("1", "2", 6), 0);
  EXPECT_EQ(ui::CompareCellTexts("1", "2", -1), 0);
}

// Leading blanks are skipped and reading stops where the number ends. A text that does not begin
// with a number gives 0, just as an empty one does.
TEST(ListSort, LeadingNumbers) {
  EXPECT_DOUBLE_EQ(ui::LeadingNumber("  12.5 Stk"), 12.5);
  EXPECT_DOUBLE_EQ(ui::LeadingNumber("-0.05 EUR"), -0.05);
  EXPECT_DOUBLE_EQ(ui::LeadingNumber("EUR 5"), 0.0);
  EXPECT_DOUBLE_EQ(ui::LeadingNumber(""), 0.0);
}

}  // namespace
