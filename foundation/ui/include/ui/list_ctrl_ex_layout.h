// The arithmetic of the report list without widgets: fitting relative column
// widths to the client width, and the font size, pages and column spans of a
// printout.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ui {

// Fitting a column to its content measures every text of a list of up to
// kFitAllRows rows. Of a longer list it measures the texts of the first
// kFitFirstRows rows and the kFitLongest longest ones (by their bytes): the
// widest text is among them but for texts of narrow letters outnumbered by
// shorter ones of wide letters, and a look at each text's length costs far less
// than measuring it.
inline constexpr int kFitAllRows = 2000;
inline constexpr int kFitFirstRows = 200;
inline constexpr int kFitLongest = 100;
// The rows whose texts are measured, ascending; length(i) is the byte length of row i's text.
std::vector<int> RowsToMeasure(int count, const std::function<std::size_t(int row)>& length);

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
