// The picture button: a bitmap of the program's resources drawn centred and
// shrunk to fit (never enlarged) on a background colour, with the button's
// caption in the lower right corner.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace views {

// Where a bitmap of bw x bh (both positive) goes in a control of w x h.
plat::ui::Rect PlaceBitmap(int w, int h, int bw, int bh);

}  // namespace views

class CBitmapCtrl : public plat::ui::Button {
 public:
  CBitmapCtrl();
  // Shows the bitmap resource of that id (an empty picture when it is missing) and repaints.
  void SetBitmap(int resource_id);
  void SetBkColor(plat::ui::Color c) { back_ = c; Invalidate(); }
  const plat::ui::Image& Bitmap() const { return bitmap_; }

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::Image bitmap_;
  plat::ui::Color back_ = 0xFFFFFF;
};
