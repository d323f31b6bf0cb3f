// Drawn rows of the markup list, the sum row and the bar chart, checked by
// their fill colours in a snapshot, and what the sum row repaints.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/app.h"
#include "platform/ui/color.h"
#include "platform/ui/snapshot.h"
#include "ui/bar_chart_list.h"
#include "ui/markup_list_cells.h"
#include "ui/markup_list_ctrl.h"
#include "ui/theme.h"

namespace {

void Save(const plat::ui::Image& shot, const std::string& name) {
  std::filesystem::create_directories(UIKIT_SCREENS_DIR);
  EXPECT_TRUE(shot.SavePng(std::string(UIKIT_SCREENS_DIR) + "/" + name)) << name;
}

bool Has(const plat::ui::Image& image, plat::ui::Color colour) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if ((image.PixelAt(x, y) & 0xFFFFFF) == colour) return true;
  return false;
}

TEST(ListDrawing, GroupRowsSeparatorsAndSumRow) {
  plat::ui::CustomWindow parent;
  parent.Move({0, 0, 400, 240});
  auto* list = parent.Add(std::make_unique<CMarkupListCtrl>(plat::ui::kListViewOwnerDraw), {0, 0, 400, 200});
  auto* footer = parent.Add(std::make_unique<CListFooterCtrl>(), {0, 200, 400, 240});
  list->SetFooterBar(footer);
  list->SetColumnCount(2);
  list->SetColumn(0, "Name", plat::ui::ColumnAlign::kLeft, 0);
  list->SetColumn(1, "Betrag", plat::ui::ColumnAlign::kRight, 1);
  list->InsertItem("<group>Januar", 1);
  list->InsertItem("<b>Meier", 2);
  list->SetItemText(1, 1, "<red>-5.00");
  list->InsertItem("<line>", 3);
  list->FitColumnsToContent(0);
  footer->SetColors(0x000000, 0xC0FFC0);
  footer->SetFlat(true);
  footer->SetColumnText(0, "Summe", false);
  footer->SetColumnText(1, "-5.00", false);
  parent.Show(true);
  const plat::ui::Image shot = plat::ui::Snapshot(parent);
  Save(shot, "markup_list_sum_row.png");
  EXPECT_TRUE(Has(shot, ui::kMarkupGroup));
  EXPECT_TRUE(Has(shot, 0xC0FFC0));
  EXPECT_EQ(list->GetDisplayText(0, 0), "Januar");
}

// Counts the paints of a sum row and of the window it lies on.
class CountedFooter : public CListFooterCtrl {
 public:
  bool OnPaint(plat::ui::Canvas& canvas) override {
    ++paints;
    return CListFooterCtrl::OnPaint(canvas);
  }
  int paints = 0;
};

class CountedParent : public plat::ui::CustomWindow {
 public:
  bool OnPaint(plat::ui::Canvas& canvas) override {
    ++paints;
    canvas.FillRect(ClientRect(), 0xFFFFFF);
    return true;
  }
  int paints = 0;
};

// A sum text set with the repaint flag shows at once; the bar covers its area,
// so the window beneath is not painted for it, then or later.
TEST(ListDrawing, SumRowRepaintsAtOnceAndNothingBeneath) {
  CountedParent parent;
  parent.Move({0, 0, 400, 240});
  auto* footer = parent.Add(std::make_unique<CountedFooter>(), {0, 200, 400, 240});
  footer->SetColumnCount(2);
  footer->SetColumnWidth(0, 200);
  footer->SetColumnWidth(1, 200);
  parent.Show(true);
  plat::ui::ProcessPendingEvents();
  plat::ui::ProcessPendingEvents();
  footer->paints = parent.paints = 0;
  footer->SetColumnText(1, "12.00 EUR", true);
  EXPECT_EQ(footer->paints, 1);
  plat::ui::ProcessPendingEvents();
  EXPECT_EQ(footer->paints, 1);
  EXPECT_EQ(parent.paints, 0);
}

// A right-aligned amount keeps clear of the next column: the last pixels of its
// cell stay background, whatever the text's width.
TEST(ListDrawing, RightAlignedCellsKeepClearOfTheNextColumn) {
  plat::ui::CustomWindow parent;
  parent.Move({0, 0, 300, 80});
  auto* list = parent.Add(std::make_unique<CMarkupListCtrl>(plat::ui::kListViewOwnerDraw), {0, 0, 300, 80});
  list->SetColumnCount(2);
  list->SetColumn(0, "Gebühr", plat::ui::ColumnAlign::kRight, 0);
  list->SetColumn(1, "Stufe", plat::ui::ColumnAlign::kLeft, 0);
  for (int row = 0; row < 2; ++row) {  // the second row is neither current nor selected
    list->InsertItem("1888.88 EUR", row + 1);
    list->SetItemText(row, 1, "Mahnung");
  }
  list->SetColumnWidth(0, 90);
  list->SetColumnWidth(1, 100);
  parent.Show(true);
  const plat::ui::Image shot = plat::ui::Snapshot(parent);
  const plat::ui::Rect cell = list->CellRectsOf(1, 0).label;
  const plat::ui::Rect at = list->Geometry();
  for (int x = cell.right - 6; x < cell.right; ++x)
    for (int y = cell.top; y < cell.bottom; ++y)
      ASSERT_EQ(shot.PixelAt(at.left + x, at.top + y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
}

TEST(ListDrawing, BarChartRowsAlternate) {
  plat::ui::CustomWindow parent;
  parent.Move({0, 0, 300, 120});
  // A strip of two 8 pixel bar pieces, blue and orange, as bitmap 1.
  plat::ui::ImageCanvas strip(16, 14, 0x800080);
  strip.FillRect({0, 1, 8, 13}, 0xC08040);
  strip.FillRect({8, 1, 16, 13}, 0x3080F0);
  const std::string png = (std::filesystem::temp_directory_path() / "lists_bar_strip.png").string();
  ASSERT_TRUE(strip.TakeImage().SavePng(png));
  std::ifstream in(png, std::ios::binary);
  static std::vector<unsigned char> bytes;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  plat::ui::Module module("bars");
  module.AddBitmap(1, bytes);
  ui::SetResourceModule(&module);
  auto* chart = parent.Add(std::make_unique<CBarChartListBox>(), {0, 0, 300, 120});
  chart->SetImages(1, 8);
  ui::SetResourceModule(nullptr);
  chart->InsertValue(0, "Januar", 50, 0, 0);
  chart->InsertValue(1, "Februar", 100, 1, 0);
  chart->Recalc();
  parent.Show(true);
  const plat::ui::Image shot = plat::ui::Snapshot(parent);
  Save(shot, "bar_chart.png");
  EXPECT_TRUE(Has(shot, 0xE0E0E0));
}

// The dark pixels of a drawn text in the rectangle.
int InkIn(const plat::ui::Image& image, const plat::ui::Rect& r) {
  int ink = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const plat::ui::Color c = image.PixelAt(x, y);
      if (plat::ui::RedOf(c) < 128 && plat::ui::GreenOf(c) < 128 && plat::ui::BlueOf(c) < 128) ++ink;
    }
  return ink;
}

// A value of eight digits behind the longest bar is drawn whole inside its row:
// the row shows as much ink as the value drawn alone, and none in the gap that
// keeps it off the frame.
TEST(ListDrawing, BarChartValuesStayInsideTheirRow) {
  plat::ui::CustomWindow parent;
  parent.Move({0, 0, 300, 60});
  auto* chart = parent.Add(std::make_unique<CBarChartListBox>(), {0, 0, 300, 60});
  chart->InsertValue(0, "", 92800000.0, 0, 0);
  chart->InsertValue(1, "", 50.0, 0, 0);
  chart->Recalc();
  parent.Show(true);
  const plat::ui::Image shot = plat::ui::Snapshot(parent);
  plat::ui::ImageCanvas alone(300, chart->ItemHeight());
  alone.SetFont(chart->GetFont());
  alone.SetTransparent(true);
  alone.TextOut(10, 2, "92800000");
  const int whole = InkIn(alone.TakeImage(), {0, 0, 300, chart->ItemHeight()});
  ASSERT_GT(whole, 0);
  const plat::ui::Rect row = chart->Geometry();
  EXPECT_GE(InkIn(shot, {row.left, row.top, row.right, row.top + chart->ItemHeight()}), whole * 95 / 100);
  const plat::ui::Rect client = chart->ClientRect();
  const int frame = (row.Width() - client.Width()) / 2;
  const int right = row.left + frame + client.right;
  const int top = row.top + frame;
  EXPECT_EQ(InkIn(shot, {right - CBarChartListBox::kValueGap + 1, top, right, top + chart->ItemHeight()}), 0);
}

}  // namespace
