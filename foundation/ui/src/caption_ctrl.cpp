// Drawing and context menu of the caption control.
#include "ui/caption_ctrl.h"

#include "platform/ui/menu.h"
#include "ui/theme.h"

// Draws an owner-drawn caption either as a plain heading or as a framed field, with an optional
// icon before the text, and opens a context menu if one is set. OnDrawItem does the work in order:
// background or frame, icon, font, text. The look is read from the fields at each draw.
CCaptionCtrl::CCaptionCtrl() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

// Returns the former flags so that a caller can put them back; the change shows at the next draw.
unsigned CCaptionCtrl::SetFormat(unsigned flags) {
  const unsigned old = format;
  format = flags;
  return old;
}

// Equal text ends here, which spares a repaint when the same text is set repeatedly.
void CCaptionCtrl::SetTextIfChanged(std::string_view text) {
  if (Text() == text) return;
  SetText(text);
  UpdateNow();
}

void CCaptionCtrl::DrawFrame(plat::ui::Canvas& canvas, const plat::ui::Rect& r) {
  canvas.SetPen({0xFFFFFF, 1, false});
  canvas.SetBrush({back_color, false});
  canvas.Rectangle(r);
  // Draws two joined lines through three points. For a rectangle from 0, 0 to 100, 20 the first
  // call runs from 0, 19 up to 0, 0 and on to 100, 0.
  auto edge = [&canvas](plat::ui::Color c, int x0, int y0, int x1, int y1, int x2, int y2) {
    canvas.SetPen({c, 1, false});
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  edge(0x808080, r.left, r.bottom - 1, r.left, r.top, r.right, r.top);
  edge(0x000000, r.left + 1, r.bottom - 2, r.left + 1, r.top + 1, r.right - 1, r.top + 1);
  edge(0xC0C0C0, r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 2, r.right - 2, r.top);
}

void CCaptionCtrl::SelectHeadingFont(plat::ui::Canvas& canvas, std::string_view text, int width) {
  plat::ui::Font black;
  black.face = "Arial Black";
  black.points = 10;
  canvas.SetFont(black);
  // The first font stays if the text fits the width; the second one is not measured again.
  if (canvas.TextExtent(text).cx <= width) return;
  plat::ui::Font sans;
  sans.face = "Ms Sans Serif";
  sans.points = 11;
  canvas.SetFont(sans);
}

void CCaptionCtrl::OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  using namespace plat::ui;
  if (heading) canvas.FillRect(info.rect, SystemColor(SysColor::kButtonFace));
  else DrawFrame(canvas, info.rect);
  Rect r = info.rect.Inflate(-3, -1);
  if (icon >= 0) {
    // The icon is centred as 16 pixels high: in a height of 24 it starts 4 below the top.
    canvas.DrawListImage(icons, icon, r.left, r.top + (r.Height() - 16) / 2);
    r.left += 19;
  }
  const std::string text = Text();
  // A caption without text still shows its background and icon.
  if (text.empty()) return;
  if (heading) SelectHeadingFont(canvas, text, r.Width());
  else canvas.SetFont(GetFont());
  canvas.SetTextColor(text_color);
  canvas.SetBackColor(back_color);
  canvas.SetTransparent(transparent != 0);
  // Vertical centring goes with single-line text only, so wrapped text leaves it out.
  const unsigned flags = format | (word_break ? kTextWordBreak | kTextNoPrefix : kTextSingleLine | kTextVCenter | kTextNoPrefix);
  canvas.DrawText(text, r, flags);
}

bool CCaptionCtrl::OnContextMenu(plat::ui::Point screen) {
  if (menu_id == 0) return false;
  const plat::ui::MenuResource* res = ui::ResourceModule().FindMenu(menu_id);
  // A menu id that is not found still counts as handled, unlike an id of 0.
  if (!res) return true;
  plat::ui::Window* frame = this;
  while (frame->Parent()) frame = frame->Parent();
  // The outermost window becomes the owner of the popup, not the caption itself.
  plat::ui::Menu(*res).SubMenu(0).TrackPopup(screen, *frame);
  return true;
}
