// Drawing of labels and headings.
#include "ui/label_ctrl.h"

namespace ui {

// Paints a label whose text may open with small format marks. ParseLabelText strips an optional
// "<b>", then one optional "<c>" or "<r>", in that order only: "<b><c>Total" is bold, centred
// "Total", while "<c><b>Total" still shows "<b>". OnDrawItem parses the window text anew on each
// draw.
LabelFormat ParseLabelText(std::string_view text) {
  LabelFormat f;
  if (text.starts_with("<b>")) {
    f.bold = true;
    text.remove_prefix(3);
  }
  if (text.starts_with("<c>")) {
    f.align = plat::ui::kTextCenter;
    text.remove_prefix(3);
  } else if (text.starts_with("<r>")) {
    f.align = plat::ui::kTextRight;
    text.remove_prefix(3);
  }
  f.text = std::string(text);
  return f;
}

}  // namespace ui

CLabelCtrl::CLabelCtrl() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

void CLabelCtrl::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  using namespace plat::ui;
  canvas.SetPen({back_, 1, false});
  canvas.SetBrush({back_, false});
  canvas.Rectangle(info.rect);
  const ui::LabelFormat f = ui::ParseLabelText(Text());
  Font font;
  font.face = "Ms Sans Serif";
  font.weight = f.bold ? 700 : 400;
  canvas.SetFont(font);
  const Size zero = canvas.TextExtent("0");
  // The margin follows the font: a "0" of 8 by 16 pixels gives 2 pixels on each side. The font
  // must therefore be set before measuring.
  Rect r = info.rect.Inflate(-zero.cx / 4, -zero.cy / 8);
  canvas.SetTransparent(true);
  canvas.SetTextColor(text_);
  // Text too wide for one line drops the single-line flag and starts at the left, whatever
  // alignment its mark asked for.
  if (canvas.TextExtent(f.text).cx > r.Width()) {
    canvas.DrawText(f.text, r, kTextLeft | kTextNoPrefix);
  } else {
    canvas.DrawText(f.text, r, f.align | kTextSingleLine | kTextVCenter | kTextNoPrefix);
  }
}
