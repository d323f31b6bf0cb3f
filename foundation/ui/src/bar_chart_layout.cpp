// Bar fractions, image positions and the page plan of the bar chart.
#include "ui/bar_chart_layout.h"

#include <algorithm>
#include <charconv>

namespace ui {

// Computes the numbers behind the bar chart without drawing anything: bar fractions, lengths,
// image positions, value texts and the distribution of rows over printed pages. Fractions are
// relative to the largest value, so that one gets 1 and negative values get 0. The list box and
// its printing share these results.
std::vector<double> BarFractions(const std::vector<double>& values) {
  double largest = 0;
  for (double v : values) largest = std::max(largest, v);
  std::vector<double> out(values.size(), 0.0);
  // Without a positive value there is nothing to divide by, and all bars stay empty.
  if (largest <= 0) return out;
  for (std::size_t i = 0; i < values.size(); ++i) out[i] = std::max(values[i] / largest, 0.0);
  return out;
}

int BarLength(int x0, int x1, double fraction) { return static_cast<int>((x1 - x0) * fraction); }

int BarImageStep(int image_width, bool overlap) { return overlap ? image_width * 2 / 3 : image_width; }

std::vector<int> BarImagePositions(int x0, int length, int step) {
  std::vector<int> out;
  if (step <= 0) return out;
  for (int x = x0; x < x0 + length; x += step) out.push_back(x);
  return out;
}

std::string FormatBarValue(double value, bool whole) {
  char text[64];
  const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, whole ? 0 : 2);
  return r.ec == std::errc() ? std::string(text, r.ptr) : std::string("0");
}

BarChartPrintPlan PlanBarChartPrint(int items, int area_height, int label_height, bool with_total) {
  BarChartPrintPlan plan;
  // Label height 16 gives a pitch of 24, so an area of 1000 holds 41 rows.
  const int pitch = 3 * label_height / 2;
  plan.rows_per_page = pitch > 0 ? std::max(area_height / pitch, 1) : 1;
  plan.row_height = area_height / plan.rows_per_page;
  plan.pages.emplace_back();
  if (items == 0) return plan;
  for (int i = 0; i < items; ++i) {
    if (static_cast<int>(plan.pages.back().size()) == plan.rows_per_page) plan.pages.emplace_back();
    plan.pages.back().push_back(i);
  }
  if (!with_total) return plan;
  plan.total_row = static_cast<int>(plan.pages.back().size());
  // A full last page pushes the total to row 0 of a page of its own, which holds no items.
  if (plan.total_row == plan.rows_per_page) {
    plan.pages.emplace_back();
    plan.total_row = 0;
  }
  plan.total_page = static_cast<int>(plan.pages.size()) - 1;
  return plan;
}

}  // namespace ui
