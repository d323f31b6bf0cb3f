// The arithmetic of the bar chart without widgets: bar fractions, bar lengths,
// the positions of the bar images, value texts and how rows fall on pages.
#pragma once

#include <string>
#include <vector>

namespace ui {

// value / largest value for each value, in 0..1 (all 0 when no value is positive).
std::vector<double> BarFractions(const std::vector<double>& values);
// (x1 - x0) * fraction, truncated.
int BarLength(int x0, int x1, double fraction);
// Two thirds of the image width with overlapping images, else the width.
int BarImageStep(int image_width, bool overlap);
// Where the bar images go: x0, x0 + step, ... while left of x0 + length.
std::vector<int> BarImagePositions(int x0, int length, int step);
// "%.0f" for whole numbers, else "%.2f", without the C locale.
std::string FormatBarValue(double value, bool whole);

struct BarChartPrintPlan {
  int rows_per_page = 1;
  int row_height = 0;
  std::vector<std::vector<int>> pages;  // item indexes per page; one empty page for no items
  int total_page = -1;                  // where "Gesamt:" goes (-1: no total)
  int total_row = 0;                    // the row position on that page below the last item
};
// Rows of 3/2 label heights (at least one per page) in the area height; a page
// ends when it is full; a total that finds its page full goes on a new page.
BarChartPrintPlan PlanBarChartPrint(int items, int area_height, int label_height, bool with_total);

}  // namespace ui
