// Column fitting and the pagination of report-list printouts.
#include "ui/list_ctrl_ex_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>

namespace ui {

std::vector<int> FitColumnWidths(const std::vector<int>& relative, int stretch, int width) {
  const std::int64_t sum = std::accumulate(relative.begin(), relative.end(), std::int64_t{0});
  if (relative.empty() || sum == 0 || width == 0) return {};
  std::vector<int> out(relative);
  if (sum >= width) return out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::int64_t w = relative[i];
    if (stretch == -1) w = w * width / sum;
    else if (static_cast<int>(i) == stretch) w += width - sum - 2;
    out[i] = static_cast<int>(std::max<std::int64_t>(w, 0));
  }
  return out;
}

int ChoosePrintFontSize(int start, bool auto_shrink, int available, const std::function<int(int points)>& total_width) {
  int s = start;
  while (total_width(s) > available && s >= 7 && auto_shrink) --s;
  return s;
}

ListPagination PaginateList(int abq_height, int area_height, int rows) {
  ListPagination p;
  p.line_height = abq_height + abq_height / 5;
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
    if (x >= area_right) break;
    spans.push_back({static_cast<int>(i), x, std::min(x + widths[i], area_right)});
    x += widths[i] + gap;
  }
  return spans;
}

}  // namespace ui
