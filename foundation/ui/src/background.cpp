// Background painting of the themed windows.
#include "ui/background.h"

namespace ui {

// Composes a window background off screen and copies it to the canvas in one step, then draws the
// optional panel over it. The picture is stretched over the whole client area when it is too large
// for it, otherwise centred unscaled: in 800 x 600 a 1024 x 300 picture fills 800 x 600, a 200 x
// 100 one lands at 300, 250. BackgroundPicture loads its image on first use and keeps it for later
// paints.
PicturePlacement PlaceBackgroundPicture(int w, int h, int pw, int ph) {
  const double rw = static_cast<double>(w) / pw;
  const double rh = static_cast<double>(h) / ph;
  const bool stretched = rw <= rh ? rw <= 1 : rh < 1;
  if (stretched) return {true, {0, 0, w, h}};
  const int x = (w - pw) / 2 > 0 ? (w - pw) / 2 : 0;
  const int y = (h - ph) / 2 > 0 ? (h - ph) / 2 : 0;
  return {false, plat::ui::Rect::FromSize(x, y, pw, ph)};
}

const plat::ui::Image* BackgroundPicture::Get(const std::string& path) {
  if (path.empty()) return nullptr;
  // The path counts only while no image is held, so a new path needs the old image freed first; a
  // failed load is tried again at the next call.
  if (image_.IsNull() && !image_.Load(path)) return nullptr;
  return &image_;
}

void PaintBackground(plat::ui::Canvas& canvas, const plat::ui::Rect& client, const BackgroundLook& look) {
  const int w = client.Width();
  const int h = client.Height();
  if (w <= 0 || h <= 0) return;
  plat::ui::ImageCanvas off(w, h, look.fill);
  const plat::ui::Image* pic = look.picture;
  if (pic && pic->Width() > 0 && pic->Height() > 0) {
    const PicturePlacement p = PlaceBackgroundPicture(w, h, pic->Width(), pic->Height());
    if (p.stretched) off.StretchImage(*pic, p.dest);
    else off.DrawImage(*pic, p.dest.left, p.dest.top);
  }
  canvas.DrawImage(off.TakeImage(), 0, 0);
  if (look.panel.IsEmpty()) return;
  canvas.Save();
  canvas.SetPen({0x000000, 1, false});
  canvas.SetBrush({look.panel_fill, false});
  canvas.Rectangle(look.panel);
  canvas.Restore();
}

}  // namespace ui
