// Drawing of the etched frame: a grey line with a white line beside it, broken
// where the caption sits in the top edge.
#include "frame_button.h"

#include "platform/ui/canvas.h"

namespace {

// Paints the caption first and then the frame around it, since the measured caption decides where
// the lines go. The top edge runs through the middle of the caption's height and stops on both
// sides of the text. Five grey lines are followed by five white ones, shifted by a pixel, which
// gives the etched look.
void Line(plat::ui::Canvas& c, int x0, int y0, int x1, int y1) {
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

}  // namespace

void CFrameButton::OnDrawItem(plat::ui::Canvas& c, const plat::ui::DrawItemInfo& info) {
  const plat::ui::Rect r = ClientRect();
  (void)info;
  c.Save();
  c.SetFont({"MS Sans Serif", 8, 0, 700});
  c.SetTextColor(0x000000);
  c.SetBackColor(plat::ui::SystemColor(plat::ui::SysColor::kButtonFace));
  c.SetTransparent(false);
  const std::string caption = Text();
  const unsigned flags = plat::ui::kTextSingleLine | plat::ui::kTextNoPrefix;
  plat::ui::Rect measured = r;
  // With kTextCalcRect the call only sizes the rectangle; the caption is painted by the second
  // DrawText.
  c.DrawText(caption, measured, flags | plat::ui::kTextCalcRect);
  const int h = measured.Height();
  const int w = measured.Width();
  plat::ui::Rect band{r.left + 10, r.top, r.right, r.top + h};
  c.DrawText(caption, band, flags | plat::ui::kTextVCenter);

  // With r at 0,0 and a caption 40 wide and 13 high, m is 6, the text covers x 10 to 50, and the
  // top edge breaks off at 9 and goes on at 52.
  const int m = h / 2;
  const int x0 = r.left + w + 12;
  c.SetPen({plat::ui::Rgb(128, 128, 128), 1});
  Line(c, r.left, r.top + m, r.left + 9, r.top + m);
  Line(c, x0, r.top + m, r.right - 1, r.top + m);
  Line(c, r.left, r.top + m, r.left, r.bottom - 1);
  Line(c, r.left, r.bottom - 2, r.right - 1, r.bottom - 2);
  Line(c, r.right - 2, r.top + m, r.right - 2, r.bottom - 1);
  c.SetPen({0xFFFFFF, 1});
  Line(c, r.left + 1, r.top + m + 1, r.left + 9, r.top + m + 1);
  Line(c, x0, r.top + m + 1, r.right - 2, r.top + m + 1);
  Line(c, r.left + 1, r.top + m + 1, r.left + 1, r.bottom - 2);
  Line(c, r.left, r.bottom - 1, r.right, r.bottom - 1);
  Line(c, r.right - 1, r.top + m, r.right - 1, r.bottom);
  c.Restore();
}
