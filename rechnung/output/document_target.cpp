// Figures drawn whole on any document target.
#include "output/document_target.h"

// Lowers the font point by point until the text fits or 1 point is reached, then restores it.
// Fitting at 8 instead of 10 points passes 2 to SmallerCell.
void CDocumentTarget::FigureCell(int x0, int y0, int x1, int y1, const std::string& text, int format) {
  const int points = FontPoints();
  const int room = CellRoom(x0, x1);
  int fit = points;
  while (fit > 1 && TextWidth(text) > room) SetFontPoints(--fit);
  if (fit == points) {
    Cell(x0, y0, x1, y1, text, format);
    return;
  }
  SmallerCell(x0, y0, x1, y1, text, format, points - fit);
  SetFontPoints(points);
}
