// Bar fractions, bar images, value texts and the pages of a bar-chart printout.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "pdf_pages.h"
#include "ui/bar_chart_layout.h"
#include "ui/bar_chart_list.h"

namespace {

namespace fs = std::filesystem;

// Checks the layout arithmetic with plain numbers first, then the control that prints with it. The
// control tests send a printout to a PDF in the temporary folder through PrintInto, read the page
// texts back and remove the files again. Rows go in through InsertValue, and Recalc comes before
// the fractions are read.
TEST(BarChart, FractionsOfTheLargestValue) {
  EXPECT_EQ(ui::BarFractions({50, 100, -20}), (std::vector<double>{0.5, 1.0, 0.0}));
  // Without a positive value there is nothing to divide by, and every bar gets 0.
  EXPECT_EQ(ui::BarFractions({0, -3}), (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(ui::BarLength(10, 110, 0.5), 50);
  // 101 * 0.5 is 50.5, cut to 50.
  EXPECT_EQ(ui::BarLength(10, 111, 0.5), 50);  // truncated
}

TEST(BarChart, ImagesStepByTwoThirdsWhenOverlapping) {
  // Two thirds of 16 is 10.67, cut to 10.
  EXPECT_EQ(ui::BarImageStep(16, true), 10);
  EXPECT_EQ(ui::BarImageStep(16, false), 16);
  EXPECT_EQ(ui::BarImagePositions(5, 25, 10), (std::vector<int>{5, 15, 25}));
  EXPECT_EQ(ui::BarImagePositions(5, 0, 10), (std::vector<int>{}));
}

TEST(BarChart, ValueTexts) {
  EXPECT_EQ(ui::FormatBarValue(-20, true), "-20");
  EXPECT_EQ(ui::FormatBarValue(1234.5, false), "1234.50");
  EXPECT_EQ(ui::FormatBarValue(99.6, true), "100");
}

TEST(BarChart, PagePlanCarriesTheTotalBehindTheLastRow) {
  // Label height 20: rows of 30 in 100 pixels, three a page.
  ui::BarChartPrintPlan p = ui::PlanBarChartPrint(7, 100, 20, true);
  // 100 / 30 gives three whole rows; the height left over is then shared out, 100 / 3 = 33.
  EXPECT_EQ(p.rows_per_page, 3);
  EXPECT_EQ(p.row_height, 33);
  ASSERT_EQ(p.pages.size(), 3u);
  EXPECT_EQ(p.pages[2], (std::vector<int>{6}));
  // Seven rows fill pages 0 and 1 and put row 6 on page 2, so the total takes the next place
  // there, row 1.
  EXPECT_EQ(p.total_page, 2);
  EXPECT_EQ(p.total_row, 1);
  p = ui::PlanBarChartPrint(6, 100, 20, true);  // the last page is full: the total goes on
  EXPECT_EQ(p.pages.size(), 3u);
  EXPECT_EQ(p.total_row, 0);
  EXPECT_EQ(ui::PlanBarChartPrint(6, 100, 20, false).pages.size(), 2u);
  // A label height of 0 must not end in a division by zero; one row per page is assumed.
  p = ui::PlanBarChartPrint(0, 100, 0, true);  // nothing to measure: one empty page
  ASSERT_EQ(p.pages.size(), 1u);
  EXPECT_TRUE(p.pages[0].empty());
  EXPECT_EQ(p.rows_per_page, 1);
}

TEST(BarChart, ControlKeepsValuesAndPrintsPagesWithTheTotal) {
  CBarChartListBox chart;
  chart.InsertValue(0, "Januar", 50, 0, 1);
  chart.InsertValue(1, "Februar", 100, 0, 2);
  chart.InsertValue(2, "März", -20, 0, 3);
  // Index 500 lies far past the end and is refused, so the count stays at 3.
  chart.InsertValue(500, "zu viel", 1, 0, 4);
  EXPECT_EQ(chart.Count(), 3);
  chart.Recalc();
  EXPECT_DOUBLE_EQ(chart.Fraction(0), 0.5);
  EXPECT_DOUBLE_EQ(chart.Fraction(1), 1.0);
  EXPECT_DOUBLE_EQ(chart.Fraction(2), 0.0);
  EXPECT_EQ(chart.ItemData(2), 3);
  // Brings the chart to 120 rows, so that the printout needs more than one page.
  for (int i = 3; i < 120; ++i) chart.InsertValue(i, "Tag " + std::to_string(i), i, 0, i);
  const fs::path pdf = fs::temp_directory_path() / "lists_chart.pdf";
  lists_test::PrintInto(pdf.string());
  EXPECT_EQ(chart.Print("Umsatz pro Tag", "12345.00"), 1);
  lists_test::PrintInto("");
  const std::vector<std::string> pages = lists_test::PdfPageTexts(pdf.string());
  ASSERT_GE(pages.size(), 2u);
  for (const std::string& page : pages) EXPECT_NE(page.find("Umsatz pro Tag"), std::string::npos);
  EXPECT_NE(pages.back().find("Gesamt:"), std::string::npos);
  EXPECT_NE(pages.back().find("12345.00"), std::string::npos);
  // The total must not repeat on earlier pages.
  EXPECT_EQ(pages.front().find("Gesamt:"), std::string::npos);
  fs::remove(pdf);
  fs::remove(pdf.string() + ".txt");
}

TEST(BarChart, AnEmptyChartPrintsOneEmptyPage) {
  CBarChartListBox chart;
  const fs::path pdf = fs::temp_directory_path() / "lists_chart_empty.pdf";
  lists_test::PrintInto(pdf.string());
  // No rows still count as a successful print.
  EXPECT_EQ(chart.Print("Leer", "0"), 1);
  lists_test::PrintInto("");
  EXPECT_EQ(lists_test::PdfPageTexts(pdf.string()).size(), 1u);
  fs::remove(pdf);
  fs::remove(pdf.string() + ".txt");
}

}  // namespace
