// Drawing the miniature letterhead page: each text is rendered at its screen
// size off-screen and stretched onto the page, so the miniature keeps its scale.
#include "settings/papier_ctrl.h"

#include "output/briefpapier.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

using namespace plat::ui;

namespace {

// Draws a letterhead as a small A4 page inside a control. DrawPapier fills the background, frames
// the page, measures the logo and the three texts, asks PlacePapier for their rectangles and
// stretches each part into its place. The same TextPart is used for measuring and drawing, so
// font, flags and wrap width agree. CPapierCtrl only stores the inputs and calls DrawPapier on
// each paint; it does not own the letterhead, which must stay alive as long as the control points
// to it.
constexpr unsigned kFlags = kTextNoPrefix;

Font Arial(int points) {
  Font f;
  f.face = "Arial";
  f.points = points;
  return f;
}

// 0 is left and 2 is right; 1 and every other value are centred.
unsigned AlignFlag(int align) { return align == 0 ? kTextLeft : align == 2 ? kTextRight : kTextCenter; }

struct TextPart {
  std::string text;
  Font font;
  unsigned flags;
  int wrap_width = 0;  // 0: lines break only at the text's line breaks
};

Size Measure(Canvas& canvas, const TextPart& t) {
  canvas.SetFont(t.font);
  // Without a wrap width the text gets 4000 pixels of room; DrawText with kTextCalcRect then sets
  // r to the space needed.
  Rect r{0, 0, t.wrap_width > 0 ? t.wrap_width : 4000, 0};
  canvas.DrawText(t.text, r, t.flags | kTextCalcRect);
  return {r.Width(), r.Height()};
}

void StretchText(Canvas& canvas, const TextPart& t, Size size, const Rect& dst) {
  // Parts that are switched off or empty arrive with an empty rectangle and end here, before an
  // image of no size is created.
  if (dst.Width() <= 0 || dst.Height() <= 0 || size.cx <= 0 || size.cy <= 0) return;
  ImageCanvas off(size.cx, size.cy, 0xFFFFFF);
  off.SetFont(t.font);
  off.SetTransparent(true);
  Rect r{0, 0, size.cx, size.cy};
  off.DrawText(t.text, r, t.flags);
  canvas.StretchImage(off.TakeImage(), dst);
}

}  // namespace

CPapierCtrl::CPapierCtrl() : Button(ButtonType::kOwnerDraw) {}

void CPapierCtrl::SetRaender(int left, int top, int right, int bottom) {
  rand_[0] = left, rand_[1] = top, rand_[2] = right, rand_[3] = bottom;
}

void CPapierCtrl::OnDrawItem(Canvas& canvas, const DrawItemInfo& info) {
  // Only the left and top margins are passed on, because they place the sender line.
  DrawPapier(canvas, info.rect, back_, briefpapier_, rand_[0], rand_[1]);
}

void DrawPapier(Canvas& canvas, const Rect& r, Color back, const CBriefpapier* b, int rand_links, int rand_oben) {
  canvas.FillRect(r, back);
  PapierGeometry g = ComputePapierGeometry(r.Width(), r.Height());
  // The geometry is computed for a control at 0, 0 and then moved to where r really lies.
  g.page = g.page.Offset(r.left, r.top);
  canvas.FillRect(g.page, 0xFFFFFF);
  canvas.FrameRect(g.page, 0x000000);
  // Without a letterhead the blank page remains. The return comes before Save, so Save and Restore
  // stay paired.
  if (!b) return;
  canvas.Save();
  // One pixel is left out on each side so that no part paints over the page frame.
  canvas.IntersectClip({g.page.left + 1, g.page.top + 1, g.page.right - 1, g.page.bottom - 1});
  Image logo;
  // If loading fails, logo stays null and m.logo_pixels keeps 0 x 0, so the logo is left out.
  if (b->LogoDrucken && !b->Logo.empty()) logo.Load(b->Logo);
  const TextPart absender{b->Absender, Arial(8), kFlags | kTextSingleLine};
  const TextPart logo_text{b->LogoText, Arial(b->LogoTextFontsize), kFlags | AlignFlag(b->LogoTextAlign)};
  // The footer wraps at the page width counted at 4 screen pixels per millimetre.
  const TextPart fuss{b->Fusszeile, Arial(10), kFlags | kTextCenter | kTextWordBreak, 210 * 4};
  PapierMeasures m;
  if (!logo.IsNull()) m.logo_pixels = {logo.Width(), logo.Height()};
  m.absender = Measure(canvas, absender);
  m.logo_text = Measure(canvas, logo_text);
  m.fuss = Measure(canvas, fuss);
  const PapierPlacement p = PlacePapier(*b, g, m, rand_links, rand_oben);
  if (p.logo.Width() > 0 && p.logo.Height() > 0) canvas.StretchImage(logo, p.logo);
  StretchText(canvas, absender, m.absender, p.absender);
  StretchText(canvas, logo_text, m.logo_text, p.logo_text);
  StretchText(canvas, fuss, m.fuss, p.fuss);
  canvas.Restore();
}
