// The document layouts in the PDF writer.
#include "output/pdf_target.h"

#include <algorithm>

#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "output/grid_cell.h"
#include "output/pdf_document.h"

// Lays a document out on PDF pages. The constructor turns margins and font size into a grid in
// points and stores it in the CRechnung, from where the other methods read it back to place cells,
// measure room and find the address column. The selected font is state of the CPdfDocument and
// carries over from call to call, so measuring depends on the last selection, and WrappedHeight
// leaves the normal font selected. Both objects are held by reference and must outlive the target.
CPdfTarget::CPdfTarget(CRechnung& r, CPdfDocument& pdf) : r_(r), pdf_(pdf) {
  const CRechnungSettings& s = sources_.Settings();
  size_ = s.Get(settings::kDruckerFontsize);
  address_right_ = s.Get(settings::kAdresseRechts) != 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  s.GetDruckerRand(left, top, right, bottom);
  // Margins are truncated to whole points: 20 mm gives 20 * 2834 / 1000 = 56.
  r_.SeitenRect = {MarginPoints(left), MarginPoints(top), pdf_.PageWidth() - MarginPoints(right),
                   pdf_.PageHeight() - MarginPoints(bottom)};
  pdf_.SetFont(0, size_);
  // Integer arithmetic: size 10 gives rows of 12 points, size 11 rows of 13. The column width is
  // measured in the normal font, so SetFont has to come first; its minimum of 1 keeps the division
  // in AddressColumn away from zero.
  r_.ZeilenHoehe = std::max(3, size_ * 6 / 5);
  r_.SpaltenBreite = std::max(1, pdf_.TextWidth("0"));
}

const DocProfile& CPdfTarget::Profile() const {
  static constexpr DocProfile kPdf{8, 48};
  return kPdf;
}

void CPdfTarget::SelectFont(DocFont font) {
  switch (font) {
    case DocFont::kSmall: pdf_.SetFont(0, 8); break;
    case DocFont::kNormal: pdf_.SetFont(0, size_); break;
    case DocFont::kLarge: pdf_.SetFont(0, size_ + 2); break;
    case DocFont::kBold:
    case DocFont::kTitle: pdf_.SetFont(1, size_); break;
  }
}

void CPdfTarget::Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) {
  r_.DrawCellPdf(pdf_, x0, y0, x1, y1, text, format);
}

int CPdfTarget::CellRoom(int x0, int x1) const { return GridCellRect(r_, x0, 0, x1, 1).Width(); }

int CPdfTarget::TextWidth(const std::string& text) { return pdf_.TextWidth(text); }

int CPdfTarget::FontPoints() const { return pdf_.FontSize(); }

void CPdfTarget::SetFontPoints(int points) { pdf_.SetFont(pdf_.Font(), points); }

void CPdfTarget::SmallerCell(int x0, int y0, int x1, int y1, const std::string& text, int format, int smaller) {
  plat::ui::Rect cell = GridCellRect(r_, x0, y0, x1, y1);
  // Both edges move by the same amount, so the cell keeps its height and the text only sits lower.
  cell.top += smaller;
  cell.bottom += smaller;
  DrawPdfCellText(pdf_, cell, text, format);
}

void CPdfTarget::Letterhead(int n) {
  if (n >= 0) {
    // Loaded on first use and again only when another number is asked for; a negative n draws no
    // letterhead.
    if (!letterhead_ || letterhead_n_ != n) {
      letterhead_ = LoadPdfLetterhead(n, sources_.Settings());
      letterhead_n_ = n;
    }
    DrawPdfLetterhead(pdf_, *letterhead_, r_.SeitenRect);
  }
  // Reset outside the condition, so the text that follows starts with fill colour 0 with or
  // without a letterhead.
  pdf_.SetFillColor(0);
}

int CPdfTarget::WrappedHeight(const std::string& text) {
  pdf_.SetFont(0, size_);
  // A copy, so that measuring cannot alter the page area.
  plat::ui::Rect box = r_.SeitenRect;
  return pdf_.TextBlock(text, box, CPdfDocument::kWordBreak | CPdfDocument::kCalcRect | CPdfDocument::kNoPrefix);
}

// The argument is ignored: the page is closed in the same way whether or not another follows.
bool CPdfTarget::EndPage(bool) {
  pdf_.EndPage();
  return true;
}

int CPdfTarget::AddressColumn() const {
  if (!address_right_) return 0;
  // 95 mm are 269 points. On a page 595 points wide x is 326; with a left margin of 56 and columns
  // of 5 points that gives column 54.
  const int x = pdf_.PageWidth() - MarginPoints(95);
  return std::max(0, (x - r_.SeitenRect.left) / r_.SpaltenBreite);
}
