// Drawing a letterhead (logo picture, logo text, footer) on a printer page. The
// sender line belongs to the layouts. The page draws text opaque on white, so
// logo text and footer hide the part of the logo under their lines; the PDF
// letterhead draws them the same way.
#include <string>

#include "data/rechnung.h"
#include "output/briefpapier.h"
#include "output/doc_canvas.h"
#include "platform/ui/image.h"
#include "ui/print_job.h"

namespace {

using plat::ui::Rect;

// Device units of `pixels` laid out at 300 dots per inch (a resolution of 0 counts as 300).
int LogoDeviceSize(int pixels, int dpi) {
  const double factor = dpi == 0 ? 1.0 : dpi / 300.0;
  return static_cast<int>(pixels * factor);
}

void DrawLogo(CDocCanvas& dc, const CBriefpapier& b) {
  plat::ui::Image picture;
  if (!picture.Load(b.Logo)) return;
  const plat::ui::DeviceCaps caps = dc.Caps();
  const Rect pos = ui::CPrintJob::MillimetreRect(caps, b.LogoPos[0], b.LogoPos[1], 0, 0);
  Rect r{pos.left, pos.top, pos.left + LogoDeviceSize(picture.Width(), caps.dpi_x),
         pos.top + LogoDeviceSize(picture.Height(), caps.dpi_y)};
  b.ScaleRect(r);
  dc.StretchImage(picture, r);
}

void DrawLogoText(CDocCanvas& dc, const CBriefpapier& b, const Rect& page) {
  const Rect pos = ui::CPrintJob::MillimetreRect(dc.Caps(), b.LogoTextPos[0], b.LogoTextPos[1], 0, 0);
  const plat::ui::Font previous = dc.CurrentFont();
  plat::ui::Font font;
  font.face = "Arial";
  font.points = b.LogoTextFontsize;
  dc.SetFont(font);
  const unsigned align = static_cast<unsigned>(b.LogoTextAlign) | plat::ui::kTextNoPrefix;
  Rect measured = page;
  dc.DrawText(b.LogoText, measured, align | plat::ui::kTextCalcRect);
  Rect box{pos.left, pos.top, pos.left + measured.Width(), pos.top + measured.Height()};
  dc.DrawText(b.LogoText, box, align);
  dc.SetFont(previous);
}

void DrawFooter(CDocCanvas& dc, const std::string& text, const Rect& page) {
  const unsigned wrap = plat::ui::kTextWordBreak | plat::ui::kTextNoPrefix;
  Rect measured = page;
  const int h = dc.DrawText(text, measured, wrap | plat::ui::kTextCalcRect);
  Rect box{page.left, page.bottom - h - 2, page.right, page.bottom};
  dc.DrawText(text, box, wrap | plat::ui::kTextCenter);
}

}  // namespace

int CRechnung::DrawBriefpapier(CDocCanvas& dc, int n) {
  if (n < 0) return 1;
  CBriefpapier b;
  b.Load(n);
  dc.Save();
  if (b.LogoDrucken) DrawLogo(dc, b);
  dc.SetTextColor(0);
  if (b.LogoTextDrucken) DrawLogoText(dc, b, SeitenRect);
  if (b.FussDrucken) DrawFooter(dc, b.Fusszeile, SeitenRect);
  dc.Restore();
  return 1;
}
