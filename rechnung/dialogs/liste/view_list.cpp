// Sorting, lookup and export snapshot of a view model's rows.
#include "dialogs/liste/view_list.h"

#include <algorithm>
#include <numeric>

#include "core/money.h"
#include "dialogs/liste/row_order.h"
#include "ui/list_ctrl_ex.h"
#include "ui/list_ctrl_ex_sort.h"

namespace views {

void ViewList::Sort(int column) {
  if (column < 0 || column >= static_cast<int>(columns.size())) return;
  const int type = columns[static_cast<std::size_t>(column)].sort_type;
  const auto c = static_cast<std::size_t>(column);
  // Each row's key once, not at every comparison.
  std::vector<ui::SortKey> keys;
  keys.reserve(rows.size());
  for (const ViewRow& r : rows) keys.push_back(ui::MakeSortKey(r.cells.at(c), type));
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return ui::CompareSortKeys(keys[a], keys[b], type) < 0;
  });
  std::vector<ViewRow> sorted;
  sorted.reserve(rows.size());
  for (std::size_t i : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

void ViewList::FollowOrder(const std::vector<std::intptr_t>& order) {
  views::FollowOrder(rows, order, [](const ViewRow& r) { return r.data; });
}

int ViewList::Find(std::intptr_t data) const {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].data == data) return static_cast<int>(i);
  return -1;
}

ui::ListSnapshot ViewList::Snapshot() const {
  ui::ListSnapshot s;
  for (const ViewColumn& c : columns) {
    s.titles.push_back(c.title);
    s.aligns.push_back(c.align);
    s.footer_aligns.push_back(ui::FooterAlignOf(c.align));
  }
  for (const ViewRow& r : rows) s.rows.push_back(r.cells);
  s.has_footer = !footer.empty();
  s.footer_texts = footer;
  return s;
}

std::string FormatCents64(std::int64_t cents) { return FormatCents(cents); }

}  // namespace views
