// A caption or panel text: sunken frame or heading look, an optional icon, one
// line or wrapped, and an optional context menu whose commands go to the frame.
#pragma once

#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"

class CCaptionCtrl : public plat::ui::Button {
 public:
  CCaptionCtrl();

  // Additional draw-text flags; returns the previous ones.
  unsigned SetFormat(unsigned flags);
  // Sets and repaints only when the text differs.
  void SetTextIfChanged(std::string_view text);

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;
  bool OnContextMenu(plat::ui::Point screen) override;

  // The owner's settings.
  unsigned format = 0;
  plat::ui::Color text_color = 0x000000;
  plat::ui::Color back_color = 0xFFFFFF;
  int heading = 0;
  int transparent = 1;
  plat::ui::ImageList icons;  // 16-pixel icons
  int icon = -1;
  int menu_id = 0;
  int word_break = 0;

 private:
  void DrawFrame(plat::ui::Canvas& canvas, const plat::ui::Rect& r);
  void SelectHeadingFont(plat::ui::Canvas& canvas, std::string_view text, int width);
};
