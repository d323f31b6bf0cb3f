// Comparing cell texts by the six sort types.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/list_ctrl_ex_sort.h"

namespace {

struct SortCase {
  int type;
  std::vector<std::string> input;
  std::vector<std::string> sorted;
};

TEST(ListSort, EachTypeOrdersItsTexts) {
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
      return ui::CompareCellTexts(a, b, c.type) < 0;
    });
    EXPECT_EQ(v, c.sorted) << "type " << c.type;
  }
}

TEST(ListSort, TextIgnoresCaseAndUnknownTypesAreEqual) {
  EXPECT_EQ(ui::CompareCellTexts("müller", "MÜLLER", ui::kSortText), 0);
  EXPECT_EQ(ui::CompareCellTexts("1", "2", 6), 0);
  EXPECT_EQ(ui::CompareCellTexts("1", "2", -1), 0);
}

TEST(ListSort, LeadingNumbers) {
  EXPECT_DOUBLE_EQ(ui::LeadingNumber("  12.5 Stk"), 12.5);
  EXPECT_DOUBLE_EQ(ui::LeadingNumber("-0.05 EUR"), -0.05);
  EXPECT_DOUBLE_EQ(ui::LeadingNumber("EUR 5"), 0.0);
  EXPECT_DOUBLE_EQ(ui::LeadingNumber(""), 0.0);
}

}  // namespace
