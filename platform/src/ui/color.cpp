// The fixed system palette the controls draw with.
#include "platform/ui/color.h"

namespace plat::ui {

Color SystemColor(SysColor which) {
  switch (which) {
    case SysColor::kButtonFace: return Rgb(240, 240, 240);
    case SysColor::kButtonShadow: return Rgb(160, 160, 160);
    case SysColor::kButtonHighlight: return Rgb(255, 255, 255);
    case SysColor::kButtonDarkShadow: return Rgb(105, 105, 105);
    case SysColor::kWindow: return Rgb(255, 255, 255);
    case SysColor::kWindowText: return Rgb(0, 0, 0);
    case SysColor::kHighlight: return Rgb(0, 120, 215);
    case SysColor::kHighlightText: return Rgb(255, 255, 255);
    case SysColor::kGrayText: return Rgb(109, 109, 109);
  }
  return 0;
}

}  // namespace plat::ui
