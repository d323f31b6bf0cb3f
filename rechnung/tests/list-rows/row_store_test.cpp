// A view model's rows as they are kept: cells packed per row read back as
// they were given, however built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/liste/row_cells.h"
#include "dialogs/liste/view_list.h"

namespace {

using views::RowCells;

TEST(RowCells, ReadBackAsGivenHoweverBuilt) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"", "", ""},
      {"01.12.2026", "17/26", "Müller GmbH", "<red>119.00 EUR", ""},
      {std::string(255, 'a')},                // the last texts with 8-bit ends
      {std::string(200, 'b'), std::string(56, 'c')},
      std::vector<std::string>(255, ""),      // the last count with 8-bit numbers
      std::vector<std::string>(256, "d"),
      {std::string(70000, 'x'), "danach"},  // beyond 16-bit ends
      std::vector<std::string>(70000, "z"),  // beyond a 16-bit count
  };
  for (const std::vector<std::string>& texts : cases) {
    views::RowCellsBuilder whole, pieces;
    for (const std::string& t : texts) {
      whole.Cell(t);
      pieces.Cell(t.substr(0, t.size() / 2));
      pieces.Append(t.substr(t.size() / 2));
    }
    const RowCells first = whole.Finish();
    RowCells copy;
    copy = first;
    for (const RowCells& row : {first, pieces.Finish(), copy}) {
      ASSERT_EQ(row.size(), texts.size());
      EXPECT_EQ(row.ToVector(), texts);
      EXPECT_TRUE(row == texts);
      EXPECT_EQ(row.View(texts.size()), "");
    }
  }
  views::RowCellsBuilder b;
  b.Cell("<green>").AppendNumber(-42).Append(' ').Append("Tag(e)");
  b.Cell().AppendNumber(7);
  EXPECT_EQ(b.Finish(), (RowCells{"<green>-42 Tag(e)", "7"}));
  EXPECT_FALSE((RowCells{"a", "b"}) == (RowCells{"ab"}));
  EXPECT_TRUE(b.Finish().empty());  // the builder starts anew
}

TEST(RowCells, MoneyCellsMatchTheMoneyTexts) {
  for (const std::int64_t cents : {0LL, 5LL, -5LL, 119000LL, -950LL, 9223372036854775807LL, -9223372036854775807LL - 1}) {
    views::RowCellsBuilder b;
    views::AppendCents64(b.Cell("<red>"), cents);
    EXPECT_EQ(b.Finish().View(0), "<red>" + views::FormatCents64(cents)) << cents;
  }
  EXPECT_EQ(views::FormatCents64(-950), "-9.50 EUR");
  EXPECT_EQ(views::FormatCents64(5), "0.05 EUR");
}

}  // namespace
