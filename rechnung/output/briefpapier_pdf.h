// A letterhead in the PDF writer: loaded once for a document (its settings and
// the size of its logo picture) and drawn from that on every page.
#pragma once

#include "output/briefpapier.h"
#include "platform/ui/geometry.h"

class CPdfDocument;

struct PdfLetterhead {
  CBriefpapier b;
  // The logo picture's size in pixels; 0 x 0 when it is not printed or cannot
  // be opened, and then the page shows no logo.
  plat::ui::Size logo;
};

// Letterhead n (0 .. 4) with its logo picture opened to learn its size.
PdfLetterhead LoadPdfLetterhead(int n);

// Logo, logo text and footer on the writer's current page, in the page area
// `page` (points); the font before the logo text is set again for the footer,
// and the fill colour is black afterwards.
void DrawPdfLetterhead(CPdfDocument& pdf, const PdfLetterhead& letterhead, const plat::ui::Rect& page);
