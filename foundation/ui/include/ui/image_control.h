// A picture from a file, scaled down to fit with its proportions (never
// enlarged) and centred on a background colour.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace ui {

// Where a picture of pw x ph (both positive) is drawn in an area of w x h.
plat::ui::Rect FitPicture(int w, int h, int pw, int ph);

}  // namespace ui

class CImageControl : public plat::ui::Button {
 public:
  CImageControl();
  // 1 when the file was loaded, 0 when not (the control then shows its background).
  int LoadPicture(const std::string& path);
  void SetBkColor(plat::ui::Color c) { back_ = c; Invalidate(); }

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::Image picture_;
  plat::ui::Color back_ = 0xFFFFFF;
};
