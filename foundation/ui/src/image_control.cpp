// Fitting and drawing of the picture control (off screen, copied in one step).
#include "ui/image_control.h"

namespace ui {

// Draws a picture centred in its control, shrunk to fit with its proportions kept but never
// enlarged. LoadPicture replaces the picture and repaints at once; OnDrawItem composes background
// and picture off screen, placed by FitPicture, and copies the result in one step.
plat::ui::Rect FitPicture(int w, int h, int pw, int ph) {
  const double rw = static_cast<double>(w) / pw;
  const double rh = static_cast<double>(h) / ph;
  double scale = 1;
  // The tighter ratio decides. A 400 by 100 picture in a 200 by 100 area has ratios 0.5 and 1, so
  // it becomes 200 by 50 at y 25.
  if (rw <= rh && rw <= 1) scale = rw;
  else if (rw > rh && rh < 1) scale = rh;
  const int sw = static_cast<int>(pw * scale);
  const int sh = static_cast<int>(ph * scale);
  const int x = (w - sw) / 2 > 0 ? (w - sw) / 2 : 0;
  const int y = (h - sh) / 2 > 0 ? (h - sh) / 2 : 0;
  return plat::ui::Rect::FromSize(x, y, sw, sh);
}

}  // namespace ui

CImageControl::CImageControl() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

int CImageControl::LoadPicture(const std::string& path) {
  // Cleared first, so that a failed load does not leave the old picture standing.
  picture_.Clear();
  const bool ok = picture_.Load(path);
  Invalidate();
  UpdateNow();
  return ok ? 1 : 0;
}

void CImageControl::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  const int w = info.rect.Width();
  const int h = info.rect.Height();
  if (w <= 0 || h <= 0) return;
  plat::ui::ImageCanvas off(w, h, back_);
  // FitPicture divides by the picture's size, so an empty picture must not reach it; only the
  // background is shown then.
  if (picture_.Width() > 0 && picture_.Height() > 0)
    off.StretchImage(picture_, ui::FitPicture(w, h, picture_.Width(), picture_.Height()));
  canvas.DrawImage(off.TakeImage(), info.rect.left, info.rect.top);
}
