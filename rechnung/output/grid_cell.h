// The output grid of a document: where grid cells and rules lie on the page.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/geometry.h"

class CPdfDocument;
class CRechnung;

// Cell (x0, y0) - (x1, y1), inset by half a column on each side.
plat::ui::Rect GridCellRect(const CRechnung& r, int x0, int y0, int x1, int y1);
// The two end points of a rule from (x0, y0) to (x1, y1), through the middle of its rows.
plat::ui::Rect GridRule(const CRechnung& r, int x0, int y0, int x1, int y1);
// The text of a PDF cell (formats 0, 1, 2 and 16) in the cell given in points,
// as DrawCellPdf draws it in a grid cell: hanging from the cell's top, cut to
// its width.
void DrawPdfCellText(CPdfDocument& pdf, const plat::ui::Rect& cell, const std::string& text, int format);

// The text of a cell that asks for a rule instead (a view, so that a text is
// compared by its length first).
inline constexpr std::string_view kGridLine = "<line>";
