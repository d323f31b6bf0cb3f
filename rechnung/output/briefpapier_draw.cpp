// Drawing a letterhead (logo picture, logo text, footer) on a printer page and
// into the PDF writer's current page. The sender line belongs to the layouts.
#include <string>

#include "data/rechnung.h"
#include "output/briefpapier.h"
#include "output/doc_canvas.h"
#include "output/pdf_document.h"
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

// Points of `pixels` at 300 pixels per inch.
int LogoPoints(int pixels) { return static_cast<int>(static_cast<long long>(pixels) * 24 / 100); }

void DrawLogoPdf(CPdfDocument& pdf, const CBriefpapier& b) {
  plat::ui::Image picture;
  if (!picture.Load(b.Logo)) return;
  const Rect pos = CPdfDocument::MmToPoints(Rect{b.LogoPos[0], b.LogoPos[1], 0, 0});
  Rect r{pos.left, pos.top, pos.left + LogoPoints(picture.Width()), pos.top + LogoPoints(picture.Height())};
  b.ScaleRect(r);
  const int k = pdf.AddImage(b.Logo);
  pdf.DrawImage(r.left, r.top, r.Width(), r.Height(), k);
}

void DrawLogoTextPdf(CPdfDocument& pdf, const CBriefpapier& b, const Rect& page) {
  const Rect pos = CPdfDocument::MmToPoints(Rect{b.LogoTextPos[0], b.LogoTextPos[1], 0, 0});
  pdf.SetFont(0, b.LogoTextFontsize);
  const int align = b.LogoTextAlign | CPdfDocument::kNoPrefix;
  Rect measured{pos.left, pos.top, page.right, page.bottom};
  const int h = pdf.TextBlock(b.LogoText, measured, align | CPdfDocument::kCalcRect);
  Rect box{pos.left, pos.top, measured.right, pos.top + h};
  pdf.TextBlock(b.LogoText, box, align);
}

void DrawFooterPdf(CPdfDocument& pdf, const std::string& text, const Rect& page) {
  const int wrap = CPdfDocument::kWordBreak | CPdfDocument::kNoPrefix;
  Rect measured = page;
  const int h = pdf.TextBlock(text, measured, wrap | CPdfDocument::kCalcRect);
  Rect box{page.left, page.bottom - h - 2, page.right, page.bottom};
  pdf.TextBlock(text, box, wrap | CPdfDocument::kCenter);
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

int CRechnung::DrawBriefpapierPdf(CPdfDocument& pdf, int n) {
  if (n < 0) return 1;
  CBriefpapier b;
  b.Load(n);
  if (b.LogoDrucken) DrawLogoPdf(pdf, b);
  pdf.SetFillColor(0);
  const int font = pdf.Font();
  const int size = pdf.FontSize();
  if (b.LogoTextDrucken) {
    DrawLogoTextPdf(pdf, b, SeitenRect);
    pdf.SetFont(font, size);
  }
  if (b.FussDrucken) DrawFooterPdf(pdf, b.Fusszeile, SeitenRect);
  return 1;
}
