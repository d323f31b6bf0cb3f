// The rows of a report list as its model holds them: cell texts with their
// markup (packed per row), a row picture, the item data and the amounts the
// sum row adds up, sorted by the column's sort type; and the list as the
// exports see it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/liste/row_cells.h"
#include "platform/ui/list_view.h"
#include "ui/list_export.h"

namespace views {

struct ViewColumn {
  std::string title;
  plat::ui::ColumnAlign align = plat::ui::ColumnAlign::kLeft;
  int sort_type = 0;  // ui::ListSortType
};

// What a view adds up in its sum row or counts of a row (amounts in cents,
// or 1 for a row to count), each view naming its own; 0 for what it has none of.
using RowAmounts = std::array<std::int64_t, 3>;

struct ViewRow {
  RowCells cells;
  int image = -1;
  std::intptr_t data = 0;
  RowAmounts amounts{};
};

using ViewRows = std::vector<ViewRow>;

struct ViewList {
  std::vector<ViewColumn> columns;
  ViewRows rows;
  std::vector<std::string> footer;  // sum row texts by column; empty: none

  // Stable sort of the rows by the column's own sort type.
  void Sort(int column);
  // Puts the rows into the order of the item data given (the order a list
  // shows after a click on its heading); rows not named keep their order
  // behind the others.
  void FollowOrder(const std::vector<std::intptr_t>& order);
  // The index of the row with the item data; -1 when none has it.
  int Find(std::intptr_t data) const;
  // The sum of the rows' amounts[amount]. The sums follow the rows, so a sum
  // row made from them shows what the rows show.
  std::int64_t Sum(std::size_t amount) const;
  ui::ListSnapshot Snapshot() const;
};

// Money text of a 64-bit cent amount with the currency text: "-0.50 EUR".
std::string FormatCents64(std::int64_t cents);

}  // namespace views
