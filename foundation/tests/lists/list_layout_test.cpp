// Column fitting and the pagination and font size of list printouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "ui/list_ctrl_ex_layout.h"

namespace {

TEST(ListLayout, FitsRelativeWidthsToTheClient) {
  struct Case {
    std::vector<int> relative;
    int stretch;
    int width;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{100, 50}, -1, 600, {400, 200}},
      {{100, 50}, 1, 600, {100, 498}},
      {{400, 300}, -1, 600, {400, 300}},  // wider than the client: horizontal scrolling
      {{100, 50}, -1, 0, {}},
      {{0, 0}, -1, 600, {}},
      {{}, -1, 600, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::FitColumnWidths(c.relative, c.stretch, c.width), c.expected) << c.width;
}

// A short list is measured whole; a long one at its first rows and its
// longest texts, wherever they stand.
TEST(ListLayout, LongListsAreFittedToTheirFirstAndLongestTexts) {
  std::vector<int> all(ui::kFitAllRows);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(ui::RowsToMeasure(ui::kFitAllRows, [](int) { return std::size_t{5}; }), all);
  EXPECT_TRUE(ui::RowsToMeasure(0, [](int) { return std::size_t{5}; }).empty());
  const int count = 100000;
  // Every 1499th row is long, row 99,999 the longest of all.
  const auto length = [](int i) { return std::size_t(i == 99999 ? 80 : i % 1499 == 0 ? 40 : 10); };
  const std::vector<int> rows = ui::RowsToMeasure(count, length);
  ASSERT_EQ(rows.size(), std::size_t(ui::kFitFirstRows + ui::kFitLongest));
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
  for (int i = 0; i < ui::kFitFirstRows; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(rows.back(), 99999);
  const auto measured = [&rows](int i) { return std::binary_search(rows.begin(), rows.end(), i); };
  int long_ones = 0;
  for (int i = ui::kFitFirstRows; i < count; ++i) long_ones += length(i) == 40 ? 1 : 0;
  ASSERT_LT(long_ones, ui::kFitLongest);
  for (int i = ui::kFitFirstRows; i < count; ++i) {
    if (length(i) >= 40) {
      EXPECT_TRUE(measured(i)) << i;
    }
  }
}

TEST(ListLayout, FontShrinksToSixPointsAtMost) {
  // Columns 100 pixels wide per point: nothing fits 500 pixels above 5 points.
  auto wide = [](int points) { return points * 100; };
  EXPECT_EQ(ui::ChoosePrintFontSize(10, true, 500, wide), 6);
  EXPECT_EQ(ui::ChoosePrintFontSize(10, false, 500, wide), 10);
  EXPECT_EQ(ui::ChoosePrintFontSize(10, true, 800, wide), 8);
  EXPECT_EQ(ui::ChoosePrintFontSize(10, true, 1000, wide), 10);
}

TEST(ListLayout, PaginatesWithThreeHeaderLines) {
  // Lines of 12 pixels for "aBq" 10 high; 156 pixels hold 13 lines: 10 rows.
  const ui::ListPagination p = ui::PaginateList(10, 156, 20);
  EXPECT_EQ(p.line_height, 12);
  EXPECT_EQ(p.rows_per_page, 10);
  EXPECT_EQ(p.pages, 2);
  EXPECT_EQ(ui::PaginateList(10, 156, 21).pages, 3);
  EXPECT_EQ(ui::PaginateList(0, 20, 4).rows_per_page, 1);  // no height: lines of 10, at least one row
  EXPECT_EQ(ui::ListPageHeader(1, 2), "Seite 1/2");
  EXPECT_EQ(ui::ListPageHeader(2, 2), "Seite 2/2");
}

TEST(ListLayout, ColumnsAreClippedAtTheAreaEdge) {
  const std::vector<ui::ColumnSpan> spans = ui::PrintColumnSpans(10, {50, 50, 50}, 5, 120);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].left, 10);
  EXPECT_EQ(spans[0].right, 60);
  EXPECT_EQ(spans[1].left, 65);
  EXPECT_EQ(spans[1].right, 115);
  EXPECT_EQ(ui::PrintColumnSpans(10, {50, 100, 50}, 5, 120)[1].right, 120);
}

}  // namespace
