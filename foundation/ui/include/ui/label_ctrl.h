// Labels and headings: an owner-drawn button that fills its area and writes its
// text, optionally bold ("<b>") and centred ("<c>") or right-aligned ("<r>").
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace ui {

// What the prefixes at the start of a label's text ask for.
struct LabelFormat {
  bool bold = false;
  unsigned align = plat::ui::kTextLeft;
  std::string text;  // without the prefixes
};
// "<b>" first (exact case), then one of "<c>" and "<r>".
LabelFormat ParseLabelText(std::string_view text);

}  // namespace ui

class CLabelCtrl : public plat::ui::Button {
 public:
  CLabelCtrl();
  void SetBkColor(plat::ui::Color c) { back_ = c; Invalidate(); }
  void SetTextColor(plat::ui::Color c) { text_ = c; Invalidate(); }
  plat::ui::Color BkColor() const { return back_; }
  plat::ui::Color TextColor() const { return text_; }

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::Color back_ = 0xC0FFFF;
  plat::ui::Color text_ = 0x000000;
};
