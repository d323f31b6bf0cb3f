// Drawing of the flat push button.
#include "ui/flat_button.h"

// Paints an owner-drawn push button: a one-pixel black frame over the background colour, a shadow
// along the top and left edges while pressed, then centred text.
CNewButtonCtrl::CNewButtonCtrl() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

void CNewButtonCtrl::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  using namespace plat::ui;
  Rect r = info.rect;
  canvas.SetPen({0x000000, 1, false});
  canvas.SetBrush({back_, false});
  canvas.Rectangle(r);
  Rect text_area;
  if (info.selected) {
    r = r.Inflate(-1, -1);
    canvas.SetPen({SystemColor(SysColor::kButtonShadow), 1, false});
    canvas.MoveTo(r.left, r.bottom - 1);
    canvas.LineTo(r.left, r.top);
    canvas.LineTo(r.right, r.top);
    // r is already one pixel smaller here. Against the unpressed box, left and top move in by 2
    // pixels while right and bottom stay, so the centred text shifts by about one pixel down and
    // to the right.
    text_area = {r.left + 2, r.top + 2, r.right - 1, r.bottom - 1};
  } else {
    text_area = {r.left + 1, r.top + 1, r.right - 2, r.bottom - 2};
  }
  const std::string text = Text();
  if (text.empty()) return;
  canvas.SetTransparent(true);
  canvas.SetTextColor(info.disabled ? disabled_text_ : text_);
  canvas.DrawText(text, text_area, kTextCenter | kTextVCenter | kTextSingleLine);
}
