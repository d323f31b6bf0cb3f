// Column fitting and the pagination of report-list printouts.
#include "ui/list_ctrl_ex_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <utility>

namespace ui {

// Does the arithmetic of the report list without drawing: which rows to measure, how columns share
// a width, which font size prints, and how rows and columns fall on a page. RowsToMeasure returns
// all rows of a short list; of a long one it returns the first rows and the longest texts behind
// them. The functions keep no state, and text lengths and widths come in through callbacks.
std::vector<int> RowsToMeasure(int count, const std::function<std::size_t(int)>& length) {
  std::vector<int> rows;
  if (count <= kFitAllRows) {
    rows.resize(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
  }
  // The longest texts behind the first rows, kept as a heap with the shortest on top.
  using Entry = std::pair<std::size_t, int>;
  // The standard heap puts the largest on top, so the reversed comparison brings the shortest kept
  // text to the front, where it is the first to go.
  const auto longer = [](const Entry& a, const Entry& b) { return a.first > b.first; };
  std::vector<Entry> longest;
  longest.reserve(kFitLongest + 1);
  for (int i = kFitFirstRows; i < count; ++i) {
    const std::size_t n = length(i);
    // Once the heap is full, a text that only equals the shortest kept one does not replace it, so
    // the earlier row stays.
    if (static_cast<int>(longest.size()) == kFitLongest && n <= longest.front().first) continue;
    longest.emplace_back(n, i);
    std::push_heap(longest.begin(), longest.end(), longer);
    if (static_cast<int>(longest.size()) > kFitLongest) {
      std::pop_heap(longest.begin(), longest.end(), longer);
      longest.pop_back();
    }
  }
  rows.resize(kFitFirstRows);
  std::iota(rows.begin(), rows.end(), 0);
  for (const Entry& e : longest) rows.push_back(e.second);
  // The heap's order is arbitrary. Rows behind the first block all have higher numbers, so sorting
  // this tail puts the whole result in ascending order.
  std::sort(rows.begin() + kFitFirstRows, rows.end());
  return rows;
}

std::vector<int> FitColumnWidths(const std::vector<int>& relative, int stretch, int width) {
  // Summed in 64 bits, which also keeps the product of width and share below from overflowing an
  // int.
  const std::int64_t sum = std::accumulate(relative.begin(), relative.end(), std::int64_t{0});
  if (relative.empty() || sum == 0 || width == 0) return {};
  std::vector<int> out(relative);
  // Columns that already fill the width are returned as wanted and not squeezed.
  if (sum >= width) return out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::int64_t w = relative[i];
    // With widths 100, 50, 50 and 400 available, stretch -1 gives 200, 100, 100. Stretch 1 gives
    // column 1 alone the rest less 2 pixels: 50 + 400 - 200 - 2 = 248.
    if (stretch == -1) w = w * width / sum;
    else if (static_cast<int>(i) == stretch) w += width - sum - 2;
    out[i] = static_cast<int>(std::max<std::int64_t>(w, 0));
  }
  return out;
}

int ChoosePrintFontSize(int start, bool auto_shrink, int available, const std::function<int(int points)>& total_width) {
  // Tries one point less at a time and stops at 6 even if the text is still too wide. Without
  // auto_shrink the start size is returned as it is.
  int s = start;
  while (total_width(s) > available && s >= 7 && auto_shrink) --s;
  return s;
}

ListPagination PaginateList(int abq_height, int area_height, int rows) {
  ListPagination p;
  // A text height of 20 gives lines of 24. An area of 800 then holds 33 lines, and less the 3 for
  // header, rule and heading that is 30 rows, so 100 rows take 4 pages.
  p.line_height = abq_height + abq_height / 5;
  // Keeps the division below from failing when no text height could be measured.
  if (p.line_height == 0) p.line_height = 10;
  p.rows_per_page = std::max(area_height / p.line_height - 3, 1);
  p.pages = rows / p.rows_per_page + (rows % p.rows_per_page != 0 ? 1 : 0);
  return p;
}

std::string ListPageHeader(int page, int pages) {
  char text[32];
  std::snprintf(text, sizeof text, "Seite %d/%d", page, pages);
  return text;
}

std::vector<ColumnSpan> PrintColumnSpans(int left, const std::vector<int>& widths, int gap, int area_right) {
  std::vector<ColumnSpan> spans;
  int x = left;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    // A column that would start beyond the right edge is dropped with all after it; one that
    // crosses the edge is cut off there.
    if (x >= area_right) break;
    spans.push_back({static_cast<int>(i), x, std::min(x + widths[i], area_right)});
    x += widths[i] + gap;
  }
  return spans;
}

}  // namespace ui
