// Page rectangles from millimetres on a printer with different x and y
// resolutions and offsets, so that a swapped axis shows.
#include <gtest/gtest.h>

#include "ui/print_job.h"

namespace ui {
namespace {

plat::ui::DeviceCaps Printer() {
  plat::ui::DeviceCaps c;
  c.dpi_x = 300;
  c.dpi_y = 600;
  c.offset_x = 50;
  c.offset_y = 120;
  c.width = 2380;
  c.height = 6776;
  c.physical_width = 2480;
  c.physical_height = 7016;
  return c;
}

struct Case {
  int left, top, right, bottom;
  plat::ui::Rect want;
};

TEST(PrintRects, MarginRectStaysInThePrintableArea) {
  const Case cases[] = {
      {0, 0, 0, 0, {0, 0, 2380, 6776}},
      {2, 3, 1, 1, {0, 0, 2380, 6776}},  // margins inside the unprintable edge
      {20, 15, 20, 10, {190, 240, 2190, 6656}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPrintJob::MarginRect(Printer(), c.left, c.top, c.right, c.bottom), c.want) << c.left << " " << c.top;
}

TEST(PrintRects, MillimetreRectFromThePapersCorner) {
  const Case cases[] = {
      {0, 0, 0, 0, {0, 0, 0, 0}},
      {4, 5, 6, 7, {0, 0, 20, 45}},
      {25, 30, 185, 280, {245, 588, 2135, 6494}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPrintJob::MillimetreRect(Printer(), c.left, c.top, c.right, c.bottom), c.want) << c.left << " " << c.top;
}

}  // namespace
}  // namespace ui
