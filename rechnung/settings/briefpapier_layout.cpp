// Letterhead dialog decisions and the miniature page's placement.
#include "settings/briefpapier_layout.h"

#include <algorithm>

#include "output/briefpapier.h"

using plat::ui::Rect;

// Decides how the letterhead dialog steps and enables its fields, and computes where each part
// lands on the miniature page. Sizes come in as millimetres, screen pixels or picture pixels and
// are brought to control pixels through one scale. ComputePapierGeometry supplies that scale and
// the page rectangle, and PlacePapier needs both. There is no drawing here; the functions work
// only on the values passed in.
int LogoKleiner(int percent) { return percent < 20 ? 10 : percent - 10; }

// Capping before the addition makes 500 the ceiling: 485 gives 495, and 495 gives 490 + 10 = 500.
int LogoGroesser(int percent) { return std::min(percent, 490) + 10; }

const std::vector<int>& LogoTextSizes() {
  // The position in this list is the combo's item number, so FontSizeItem and the dialog depend on
  // the same order.
  static const std::vector<int> sizes{8, 9, 10, 11, 12, 14, 16, 20, 24, 36};
  return sizes;
}

int FontSizeItem(int size) {
  const auto& sizes = LogoTextSizes();
  const auto it = std::find(sizes.begin(), sizes.end(), size);
  return it == sizes.end() ? 0 : static_cast<int>(it - sizes.begin());
}

bool BriefpapierFieldEnabled(const CBriefpapier& b, int id) {
  switch (id) {
    case 1235: case 1237: case 1238: case 1240: case 1220: case 1248: case 1250: return b.LogoDrucken != 0;
    case 1244: case 1245: case 1246: case 1247: case 1249: return b.LogoTextDrucken != 0;
    case 1108: return b.AbsenderDrucken != 0;
    case 1107: return b.FussDrucken != 0;
    default: return true;
  }
}

PapierGeometry ComputePapierGeometry(int w, int h) {
  PapierGeometry g;
  // The tighter direction sets the scale so that the whole A4 page fits. A control of 210 x 400
  // gives min(1.0, 1.35) = 1.0 and a page of 210 x 297 starting at y = 51.
  g.scale = std::min(w / 210.0, h / 297.0);
  const int pw = static_cast<int>(210 * g.scale), ph = static_cast<int>(297 * g.scale);
  g.page = Rect::FromSize((w - pw) / 2, (h - ph) / 2, pw, ph);
  return g;
}

namespace {

// Millimetres from the page corner to control pixels.
int X(const PapierGeometry& g, double mm) { return g.page.left + static_cast<int>(mm * g.scale); }
int Y(const PapierGeometry& g, double mm) { return g.page.top + static_cast<int>(mm * g.scale); }

// A text measured in screen pixels (4 per mm) placed with its top-left at x, y mm.
Rect ScreenText(const PapierGeometry& g, plat::ui::Size size, double x_mm, double y_mm) {
  // A text 40 screen pixels wide counts as 10 mm and takes 5 pixels at a scale of 0.5.
  const int cx = static_cast<int>(size.cx / 4.0 * g.scale), cy = static_cast<int>(size.cy / 4.0 * g.scale);
  return Rect::FromSize(X(g, x_mm), Y(g, y_mm), cx, cy);
}

}  // namespace

PapierPlacement PlacePapier(const CBriefpapier& b, const PapierGeometry& g, const PapierMeasures& m,
                            int rand_links, int rand_oben) {
  PapierPlacement p;
  // A picture that did not load measures 0 x 0 and keeps the empty rectangle, which tells the
  // drawing code to skip it.
  if (b.LogoDrucken && m.logo_pixels.cx > 0 && m.logo_pixels.cy > 0) {
    Rect r = Rect::FromSize(0, 0, m.logo_pixels.cx, m.logo_pixels.cy);
    b.ScaleRect(r);
    // The picture counts at 300 dpi: 12 pixels per millimetre.
    const int cx = static_cast<int>(r.Width() / 12.0 * g.scale), cy = static_cast<int>(r.Height() / 12.0 * g.scale);
    // A picture 600 pixels wide after ScaleRect counts as 50 mm, or 25 pixels at a scale of 0.5.
    p.logo = Rect::FromSize(X(g, b.LogoPos[0]), Y(g, b.LogoPos[1]), cx, cy);
  }
  if (b.AbsenderDrucken && !b.Absender.empty()) p.absender = ScreenText(g, m.absender, rand_links, rand_oben);
  if (b.LogoTextDrucken && !b.LogoText.empty())
    p.logo_text = ScreenText(g, m.logo_text, b.LogoTextPos[0], b.LogoTextPos[1]);
  if (b.FussDrucken && !b.Fusszeile.empty()) {
    Rect r = ScreenText(g, m.fuss, 0, 0);
    const int cx = r.Width(), cy = r.Height();
    const int left = g.page.left + (g.page.Width() - cx) / 2, bottom = g.page.bottom - 6;
    p.fuss = {left, bottom - cy, left + cx, bottom};
  }
  return p;
}
