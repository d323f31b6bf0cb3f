// The arithmetic of the report list without widgets: fitting relative column
// widths to the client width, and the font size, pages and column spans of a
// printout.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

// The column widths for the client width W, or an empty list when nothing is
// to change (no widths, their sum 0, or W 0). Below W the columns are scaled
// (stretch -1) or the stretch column takes the rest less 2 pixels; from W on
// every column keeps its relative width.
std::vector<int> FitColumnWidths(const std::vector<int>& relative, int stretch, int width);

// The print font size: from `start` down by one point while the columns
// (total_width of a size) are wider than `available`, auto-shrink is on and
// the size is at least 7, so the smallest shrunk size is 6.
int ChoosePrintFontSize(int start, bool auto_shrink, int available, const std::function<int(int points)>& total_width);

struct ListPagination {
  int line_height = 0;
  int rows_per_page = 0;
  int pages = 0;
};
// Lines of h + h / 5 (10 for h 0); three lines of each page hold header,
// rule and heading row, at least one row fits.
ListPagination PaginateList(int abq_height, int area_height, int rows);

// "Seite p/P".
std::string ListPageHeader(int page, int pages);

// One printed column: [left, right) clipped at the area's right edge.
struct ColumnSpan {
  int column = 0;
  int left = 0;
  int right = 0;
};
// Columns from x = left on, each followed by the gap; columns starting at or
// beyond area_right are left out.
std::vector<ColumnSpan> PrintColumnSpans(int left, const std::vector<int>& widths, int gap, int area_right);

}  // namespace ui
