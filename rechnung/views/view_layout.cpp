// Layout table and scaling arithmetic of the module views.
#include "views/view_layout.h"

namespace views {

// Records control rectangles up to a fixed limit and computes their places for a new client size,
// without touching any window.
bool ViewLayout::Add(const LayoutEntry& e) {
  if (static_cast<int>(entries.size()) >= kMaxLayoutControls) return false;
  entries.push_back(e);
  return true;
}

int ViewLayout::Find(int id) const {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == id) return static_cast<int>(i) + 1;
  return -1;
}

plat::ui::Rect ScaleEntry(const LayoutEntry& e, const plat::ui::Rect& captured, int w, int h) {
  // From 200 x 100 to 300 x 150 both ratios are 1.5: a control at left 10, 50 wide and 12 high
  // goes to 15, 75 and 18; a combo box stays 12 high.
  const double rx = static_cast<double>(w) / captured.Width();
  const double ry = static_cast<double>(h) / captured.Height();
  const int left = static_cast<int>(e.rect.left * rx);
  const int top = static_cast<int>(e.rect.top * ry);
  int cx = static_cast<int>(e.rect.Width() * rx);
  int cy = static_cast<int>(e.rect.Height() * ry);
  if (e.combo) cy = e.rect.Height();
  if (e.keep_size) {
    cx = e.rect.Width();
    cy = e.rect.Height();
  }
  return plat::ui::Rect::FromSize(left, top, cx, cy);
}

std::vector<plat::ui::Rect> ScaleLayout(const ViewLayout& layout, int w, int h) {
  std::vector<plat::ui::Rect> moves;
  if (!layout.IsCaptured() || w < 1 || h < 1) return moves;
  // Keeps ScaleEntry from dividing by zero.
  if (layout.client.Width() < 1 || layout.client.Height() < 1) return moves;
  for (const LayoutEntry& e : layout.entries) moves.push_back(ScaleEntry(e, layout.client, w, h));
  return moves;
}

}  // namespace views
