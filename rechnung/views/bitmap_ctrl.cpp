// Drawing the picture button.
#include "views/bitmap_ctrl.h"

#include "res/rechnung_module.h"

namespace views {

// Draws a button whose picture is fitted into its rectangle. SetBitmap loads and repaints;
// OnDrawItem fills the background, asks PlaceBitmap for the target and draws the caption last, so
// it lies over the picture.
plat::ui::Rect PlaceBitmap(int w, int h, int bw, int bh) {
  const double rx = static_cast<double>(w) / bw;
  const double ry = static_cast<double>(h) / bh;
  const double f = rx < ry ? rx : ry;
  // The smaller ratio governs both sides, which keeps the proportions: 200 x 100 in 50 x 50 gives
  // f = 0.25, a size of 50 x 25 and y = 12.
  const int cx = f <= 1 ? static_cast<int>(bw * f) : bw;
  const int cy = f <= 1 ? static_cast<int>(bh * f) : bh;
  const int x = (w - cx) / 2 > 0 ? (w - cx) / 2 : 0;
  const int y = (h - cy) / 2 > 0 ? (h - cy) / 2 : 0;
  return plat::ui::Rect::FromSize(x, y, cx, cy);
}

}  // namespace views

CBitmapCtrl::CBitmapCtrl() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

void CBitmapCtrl::SetBitmap(int resource_id) {
  bitmap_ = RechnungModule().LoadBitmap(resource_id);
  Invalidate();
}

void CBitmapCtrl::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  using namespace plat::ui;
  const Rect r = info.rect;
  canvas.FillRect(r, back_);
  // PlaceBitmap divides by both sides, so an empty picture must not reach it.
  if (!bitmap_.IsNull() && bitmap_.Width() > 0 && bitmap_.Height() > 0) {
    const Rect d = views::PlaceBitmap(r.Width(), r.Height(), bitmap_.Width(), bitmap_.Height());
    canvas.StretchImage(bitmap_, d.Offset(r.left, r.top));
  }
  const std::string caption = Text();
  if (caption.empty()) return;
  Rect t{r.left, r.top, r.right - 5, r.bottom - 5};
  canvas.SetTransparent(true);
  canvas.DrawText(caption, t, kTextRight | kTextBottom | kTextSingleLine | kTextNoPrefix);
}
