// The document layouts on a printer page.
#include "output/printer_target.h"

#include <algorithm>

#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "output/grid_cell.h"
#include "ui/print_job.h"

namespace {

// Draws the document layouts on a printer's canvas in device units. The constructor prepares the
// fonts, has the margins converted for the current page and stores the grid in the CRechnung,
// which the cell, measuring and address methods read back later. The canvas is fetched through
// Dc() when needed rather than stored; its selected font decides what TextWidth and FontPoints
// return, and WrappedHeight leaves the normal font selected.
plat::ui::Font Arial(int points, int weight = 400) {
  plat::ui::Font f;
  f.face = "Arial";
  f.points = points;
  f.weight = weight;
  return f;
}

}  // namespace

CPrinterTarget::CPrinterTarget(CRechnung& r, CDocPrinter& printer) : r_(r), printer_(printer) {
  const CRechnungSettings& s = sources_.Settings();
  const int size = s.Get(settings::kDruckerFontsize);
  small_ = Arial(8);
  normal_ = Arial(size);
  bold_ = Arial(size, 700);
  large_ = Arial(size + 2);
  int left = 0, top = 0, right = 0, bottom = 0;
  s.GetDruckerRand(left, top, right, bottom);
  CDocCanvas& dc = Dc();
  r_.SeitenRect = ui::CPrintJob::MarginRect(dc.Caps(), left, top, right, bottom);
  // Must precede the measurements below, because row height and column width are taken from the
  // font selected on the canvas.
  dc.SetFont(normal_);
  dc.SetTextColor(0);
  // A text height of 100 units gives rows of 120. The minimum column width of 1 keeps the division
  // in AddressColumn away from zero.
  r_.ZeilenHoehe = std::max(10, dc.TextExtent("ABq").cy * 6 / 5);
  r_.SpaltenBreite = std::max(1, dc.TextExtent("0").cx);
}

const DocProfile& CPrinterTarget::Profile() const {
  static constexpr DocProfile kPrinter{10, 50};
  return kPrinter;
}

void CPrinterTarget::SelectFont(DocFont font) {
  switch (font) {
    case DocFont::kSmall: Dc().SetFont(small_); break;
    case DocFont::kNormal: Dc().SetFont(normal_); break;
    case DocFont::kBold: Dc().SetFont(bold_); break;
    // A title is set two points larger than normal text here, at normal weight.
    case DocFont::kLarge:
    case DocFont::kTitle: Dc().SetFont(large_); break;
  }
}

void CPrinterTarget::Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) {
  r_.DrawCell(Dc(), x0, y0, x1, y1, text, format);
}

int CPrinterTarget::CellRoom(int x0, int x1) const { return GridCellRect(r_, x0, 0, x1, 1).Width(); }

int CPrinterTarget::TextWidth(const std::string& text) { return Dc().TextExtent(text).cx; }

int CPrinterTarget::FontPoints() const { return printer_.Canvas().CurrentFont().points; }

void CPrinterTarget::SetFontPoints(int points) {
  // Changes a copy of the current font: face and weight stay, and the four stored fonts keep their
  // sizes, so the next SelectFont brings back the regular one.
  plat::ui::Font font = Dc().CurrentFont();
  font.points = points;
  Dc().SetFont(font);
}

void CPrinterTarget::Letterhead(int n) {
  r_.DrawBriefpapier(Dc(), n);
  // Text after the letterhead is black again, whatever colour the letterhead was drawn in.
  Dc().SetTextColor(0);
}

int CPrinterTarget::WrappedHeight(const std::string& text) {
  Dc().SetFont(normal_);
  plat::ui::Rect box = r_.SeitenRect;
  return Dc().DrawText(text, box, plat::ui::kTextCalcRect | plat::ui::kTextWordBreak | plat::ui::kTextNoPrefix);
}

// After the last page no new one is requested and the result is true; otherwise a zero from
// NewPage becomes false.
bool CPrinterTarget::EndPage(bool more) { return !more || printer_.NewPage() != 0; }

int CPrinterTarget::AddressColumn() {
  if (!sources_.Settings().Get(settings::kAdresseRechts)) return 0;
  // Only the right margin is set, so the right edge of this rectangle is the wanted position. A
  // left page margin beyond it would give a negative distance, which becomes column 0.
  const int x = ui::CPrintJob::MarginRect(Dc().Caps(), 0, 0, 95, 0).right;
  return std::max(0, (x - r_.SeitenRect.left) / r_.SpaltenBreite);
}
