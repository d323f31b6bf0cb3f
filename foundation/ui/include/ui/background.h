// The themed background of dialogs, pages and sheets: a colour, a picture
// loaded once per window (centred, or stretched when it is larger) and a framed
// panel, painted off screen and copied in one step.
#pragma once

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ui {

// Where a picture of pw x ph (both positive) goes in a client area of w x h.
struct PicturePlacement {
  bool stretched = false;
  plat::ui::Rect dest;
};
PicturePlacement PlaceBackgroundPicture(int w, int h, int pw, int ph);

// A picture file loaded at its first use; a failed load is tried again next time.
class BackgroundPicture {
 public:
  // The loaded picture, or nullptr when the path is empty or the file unreadable.
  const plat::ui::Image* Get(const std::string& path);
  void Free() { image_.Clear(); }

 private:
  plat::ui::Image image_;
};

struct BackgroundLook {
  plat::ui::Color fill = 0xFFFFFF;         // the off-screen image's colour
  const plat::ui::Image* picture = nullptr;
  plat::ui::Rect panel;                     // empty: no panel
  plat::ui::Color panel_fill = 0xFFFFFF;
};
void PaintBackground(plat::ui::Canvas& canvas, const plat::ui::Rect& client, const BackgroundLook& look);

}  // namespace ui
