// Sorting, lookup and export snapshot of a view model's rows.
#include "dialogs/liste/view_list.h"


#include "core/money.h"
#include "dialogs/liste/row_order.h"
#include "ui/list_ctrl_ex.h"
#include "ui/list_ctrl_ex_sort.h"

namespace views {

void ViewList::Sort(int column) {
  if (column < 0 || column >= static_cast<int>(columns.size())) return;
  const auto c = static_cast<std::size_t>(column);
  // The sort only computes an order while the rows stay where they are, so the lambda can read
  // them by old index. Permute then moves each row once its place is known.
  Permute(rows, ui::SortedOrder(rows.size(), [&](std::size_t i) { return rows[i].cells.View(c); }, columns[c].sort_type));
}

void ViewList::FollowOrder(const std::vector<std::intptr_t>& order) {
  // The qualifier is needed: inside the class the member of the same name hides the template.
  views::FollowOrder(rows, order, [](const ViewRow& r) { return r.data; });
}

// Walks the rows from the front, so the first of several rows with the same data is found.
int ViewList::Find(std::intptr_t data) const {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].data == data) return static_cast<int>(i);
  return -1;
}

// amount must be below the size of RowAmounts, as the array index is not checked.
std::int64_t ViewList::Sum(std::size_t amount) const {
  std::int64_t sum = 0;
  for (const ViewRow& r : rows) sum += r.amounts[amount];
  return sum;
}

ui::ListSnapshot ViewList::Snapshot() const {
  ui::ListSnapshot s;
  for (const ViewColumn& c : columns) {
    s.titles.push_back(c.title);
    s.aligns.push_back(c.align);
    s.footer_aligns.push_back(ui::FooterAlignOf(c.align));
  }
  s.rows.reserve(rows.size());
  // Unpacks each row into strings of its own, so later changes to the model's rows do not reach
  // the snapshot.
  for (const ViewRow& r : rows) s.rows.push_back(r.cells.ToVector());
  s.has_footer = !footer.empty();
  s.footer_texts = footer;
  return s;
}

std::string FormatCents64(std::int64_t cents) { return FormatCents(cents); }

}  // namespace views
