// Grid cells and rules on the printer and in the PDF writer.
#include "output/grid_cell.h"

#include "data/rechnung.h"
#include "output/doc_canvas.h"
#include "output/pdf_document.h"

// Rows take no inset, so cells stacked in neighbouring rows touch. With a page left of 50 and
// columns 10 wide, columns 2 to 5 give left 50 + 20 + 5 = 75 and right 50 + 50 - 5 = 95.
plat::ui::Rect GridCellRect(const CRechnung& r, int x0, int y0, int x1, int y1) {
  const plat::ui::Rect& page = r.SeitenRect;
  const int half = r.SpaltenBreite / 2;
  return {page.left + x0 * r.SpaltenBreite + half, page.top + y0 * r.ZeilenHoehe,
          page.left + x1 * r.SpaltenBreite - half, page.top + y1 * r.ZeilenHoehe};
}

// Both ends move down by the same half row, so equal y0 and y1 give a level rule: with rows 12
// high, y 3 lies 36 + 6 = 42 below the page top.
plat::ui::Rect GridRule(const CRechnung& r, int x0, int y0, int x1, int y1) {
  plat::ui::Rect line = GridCellRect(r, x0, y0, x1, y1);
  line.top += r.ZeilenHoehe / 2;
  line.bottom += r.ZeilenHoehe / 2;
  return line;
}

int CRechnung::DrawCell(CDocCanvas& dc, int x0, int y0, int x1, int y1, const std::string& text, int format) {
  if (text == kGridLine) {
    const plat::ui::Rect line = GridRule(*this, x0, y0, x1, y1);
    dc.BlackLine(line.left, line.top, line.right, line.bottom);
    return 1;
  }
  plat::ui::Rect cell = GridCellRect(*this, x0, y0, x1, y1);
  // Without this flag an ampersand in a text would be taken as a prefix mark and not printed.
  unsigned flags = static_cast<unsigned>(format) | plat::ui::kTextNoPrefix;
  // A wrapped text ignores y1 and may run down to the end of the page area; its cell fixes only
  // the start and the width.
  if (format & plat::ui::kTextWordBreak)
    cell.bottom = SeitenRect.bottom;
  else
    flags |= plat::ui::kTextSingleLine | plat::ui::kTextVCenter;
  dc.DrawText(text, cell, flags);
  return 1;
}

int CRechnung::DrawCellPdf(CPdfDocument& pdf, int x0, int y0, int x1, int y1, const std::string& text, int format) {
  if (text == kGridLine) {
    const plat::ui::Rect line = GridRule(*this, x0, y0, x1, y1);
    pdf.SetStrokeColor(0);
    pdf.Line(line.left, line.top, line.right, line.bottom, 1);
    return 1;
  }
  DrawPdfCellText(pdf, GridCellRect(*this, x0, y0, x1, y1), text, format);
  return 1;
}

void DrawPdfCellText(CPdfDocument& pdf, const plat::ui::Rect& cell, const std::string& text, int format) {
  // Word break is taken out because each line is drawn as a single-line cell; format still decides
  // below whether the text is wrapped.
  const int flags = (format & ~CPdfDocument::kWordBreak) | CPdfDocument::kNoPrefix | CPdfDocument::kSingleLine |
                    CPdfDocument::kVCenter;
  // Word-wrapped line by line as the writer's wrapped text is drawn, each line
  // cut to the cell.
  if (format & CPdfDocument::kWordBreak) {
    // The cell's bottom does not limit the lines: they step down by the size plus a fifth, 12
    // points at size 10.
    pdf.WrappedCells(text, cell, flags);
  } else {
    pdf.TextCell(text, cell, flags);
  }
}
