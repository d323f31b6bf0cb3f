// Sorting, lookup and export snapshot of a view model's rows.
#include "dialogs/liste/view_list.h"

#include <algorithm>
#include <charconv>

#include "core/money.h"
#include "dialogs/liste/row_order.h"
#include "ui/list_ctrl_ex.h"
#include "ui/list_ctrl_ex_sort.h"

namespace views {

void ViewList::Sort(int column) {
  if (column < 0 || column >= static_cast<int>(columns.size())) return;
  const auto c = static_cast<std::size_t>(column);
  Permute(rows, ui::SortedOrder(rows.size(), [&](std::size_t i) { return rows[i].cells.View(c); }, columns[c].sort_type));
}

void ViewList::FollowOrder(const std::vector<std::intptr_t>& order) {
  views::FollowOrder(rows, order, [](const ViewRow& r) { return r.data; });
}

int ViewList::Find(std::intptr_t data) const {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].data == data) return static_cast<int>(i);
  return -1;
}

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
  for (const ViewRow& r : rows) s.rows.push_back(r.cells.ToVector());
  s.has_footer = !footer.empty();
  s.footer_texts = footer;
  return s;
}

namespace {

// "-0.50" of a 64-bit cent amount; the number of characters written.
std::size_t CentsText(std::int64_t cents, char (&out)[32]) {
  const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char* p = out;
  if (cents < 0) *p++ = '-';
  p = std::to_chars(p, out + sizeof out - 3, magnitude / 100).ptr;
  const auto fraction = static_cast<int>(magnitude % 100);
  *p++ = '.';
  *p++ = static_cast<char>('0' + fraction / 10);
  *p++ = static_cast<char>('0' + fraction % 10);
  return static_cast<std::size_t>(p - out);
}

}  // namespace

std::string FormatCents64(std::int64_t cents) { return FormatCents(cents); }

RowCellsBuilder& AppendCents64(RowCellsBuilder& cells, std::int64_t cents) {
  char text[32];
  return cells.Append(std::string_view(text, CentsText(cents, text))).Append(' ').Append(CurrencySuffix());
}

}  // namespace views
