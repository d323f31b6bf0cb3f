// A view model's rows as they are kept: cells packed per row read back as
// they were given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/liste/row_cells.h"
#include "dialogs/liste/view_list.h"

namespace {

using views::RowCells;

// Each case goes through a row built from the texts and through one assigned over an empty row, so
// assignment is checked as well as construction.
TEST(RowCells, ReadBackAsGiven) {
  // The two cases of 70000, one as a cell's length and one as the number of cells, exceed 65535,
  // so a 16-bit length or count would not carry them.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"", "", ""},
      {"01.12.2026", "17/26", "Müller GmbH", "<red>119.00 EUR", ""},
      {std::string(70000, 'x'), "danach"},
      std::vector<std::string>(70000, "z"),
  };
  for (const std::vector<std::string>& texts : cases) {
    const RowCells first(texts);
    RowCells copy;
    copy = first;
    for (const RowCells& row : {first, copy}) {
      ASSERT_EQ(row.size(), texts.size());
      EXPECT_EQ(row.ToVector(), texts);
      EXPECT_TRUE(row == texts);
      // The index just past the last cell reads as empty text; for the row without cells that is
      // index 0.
      EXPECT_EQ(row.View(texts.size()), "");
    }
  }
  EXPECT_EQ((RowCells{"a", "bc"}).ToVector(), (std::vector<std::string>{"a", "bc"}));
  // Both sides hold the same characters in a row, so equality has to respect where one cell ends
  // and the next begins.
  EXPECT_FALSE((RowCells{"a", "b"}) == (std::vector<std::string>{"ab"}));
}

}  // namespace
