// A letterhead into the PDF writer's current page: the logo picture (added to
// the writer's pictures on every page that shows it), the logo text and the
// footer. The sender line belongs to the layouts.
#include "output/briefpapier_pdf.h"

#include <string>

#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "output/pdf_document.h"
#include "output/picture_loader.h"

namespace {

using plat::ui::Rect;

constexpr plat::ui::Color kPaper = 0xFFFFFF;

// Points of `pixels` at 300 pixels per inch.
int LogoPoints(int pixels) { return static_cast<int>(static_cast<long long>(pixels) * 24 / 100); }

void DrawLogoPdf(CPdfDocument& pdf, const CBriefpapier& b, plat::ui::Size logo) {
  const Rect pos = CPdfDocument::MmToPoints(Rect{b.LogoPos[0], b.LogoPos[1], 0, 0});
  Rect r{pos.left, pos.top, pos.left + LogoPoints(logo.cx), pos.top + LogoPoints(logo.cy)};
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

// The writer loads the picture once for the document and knows its size; a
// writer without a picture loader (JPEG files only) leaves it to the
// platform's decoder.
plat::ui::Size LogoSize(CPdfDocument& pdf, const std::string& path) {
  const plat::ui::Size size = pdf.PictureSize(path);
  return size.cx > 0 && size.cy > 0 ? size : PdfPictureSize(path);
}

}  // namespace

PdfLetterhead LoadPdfLetterhead(int n, const CRechnungSettings& s) {
  PdfLetterhead l;
  l.b.Load(n, s);
  return l;
}

// The texts leave the font as they found it, so that their operators fit any
// later page that is drawn on in the same font; the letters the writer lacks
// were noted on the first page of the document. Logo text and footer are drawn
// opaque on white, as a printer page draws text: the part of the logo under
// their lines is hidden on paper and in the PDF alike.
void DrawPdfLetterhead(CPdfDocument& pdf, PdfLetterhead& l, const Rect& page) {
  if (l.b.LogoDrucken && l.logo.document != pdf.DocumentId()) l.logo = {pdf.DocumentId(), LogoSize(pdf, l.b.Logo)};
  if (l.b.LogoDrucken && l.logo.size.cx > 0 && l.logo.size.cy > 0) DrawLogoPdf(pdf, l.b, l.logo.size);
  pdf.SetFillColor(0);
  const int font = pdf.Font();
  const int size = pdf.FontSize();
  PdfLetterhead::Texts& texts = l.texts;
  if (texts.document == pdf.DocumentId() && texts.page == page && texts.font == font && texts.size == size) {
    pdf.AppendContent(texts.operators);
    return;
  }
  const std::size_t from = pdf.CurrentContent().size();
  pdf.SetTextBack(kPaper);
  if (l.b.LogoTextDrucken) {
    DrawLogoTextPdf(pdf, l.b, page);
    pdf.SetFont(font, size);
  }
  if (l.b.FussDrucken) DrawFooterPdf(pdf, l.b.Fusszeile, page);
  pdf.SetTextBack(std::nullopt);
  texts = {pdf.DocumentId(), page, font, size, pdf.CurrentContent().substr(from)};
}

int CRechnung::DrawBriefpapierPdf(CPdfDocument& pdf, int n) {
  if (n < 0) return 1;
  CRechnungSettings s;
  s.HoldFile();
  PdfLetterhead letterhead = LoadPdfLetterhead(n, s);
  DrawPdfLetterhead(pdf, letterhead, SeitenRect);
  return 1;
}
