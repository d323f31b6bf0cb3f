// Rectangles on the printer page from millimetres, in integer arithmetic
// (multiplication before division), never reaching outside the printable area's origin.
#include <algorithm>

#include "ui/print_job.h"

namespace ui {

plat::ui::Rect CPrintJob::MarginRect(const plat::ui::DeviceCaps& c, int left, int top, int right, int bottom) {
  plat::ui::Rect r;
  r.left = std::max(0, left * c.dpi_x / 25 - c.offset_x);
  r.top = std::max(0, top * c.dpi_y / 25 - c.offset_y);
  r.right = c.width - std::max(0, right * c.dpi_x / 25 + c.offset_x + c.width - c.physical_width);
  r.bottom = c.height - std::max(0, bottom * c.dpi_y / 25 + c.offset_y + c.height - c.physical_height);
  return r;
}

plat::ui::Rect CPrintJob::MillimetreRect(const plat::ui::DeviceCaps& c, int left, int top, int right, int bottom) {
  plat::ui::Rect r;
  r.left = std::max(0, left * 10 * c.dpi_x / 254 - c.offset_x);
  r.top = std::max(0, top * 10 * c.dpi_y / 254 - c.offset_y);
  r.right = std::max(0, right * 10 * c.dpi_x / 254 - c.offset_x);
  r.bottom = std::max(0, bottom * 10 * c.dpi_y / 254 - c.offset_y);
  return r;
}

}  // namespace ui
