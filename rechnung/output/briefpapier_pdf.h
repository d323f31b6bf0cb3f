// A letterhead in the PDF writer: its settings loaded once for a document and
// drawn from them on every page, the logo picture read once for a document by
// the writer, which learns its size.
#pragma once

#include <cstdint>
#include <string>

#include "output/briefpapier.h"
#include "platform/ui/geometry.h"

class CPdfDocument;
class CRechnungSettings;

struct PdfLetterhead {
  CBriefpapier b;
  // The logo picture's size in pixels as the first page of a document found
  // it; 0 x 0 when it is not printed or cannot be opened, and then the pages
  // show no logo.
  struct Logo {
    std::uint64_t document = 0;
    plat::ui::Size size;
  } logo;
  // The operators of logo text and footer as the first page of a document got
  // them, and what they were drawn for: a later page of that document with the
  // same page area and font gets them as they are instead of measuring and
  // breaking the texts again.
  struct Texts {
    std::uint64_t document = 0;
    plat::ui::Rect page;
    int font = -1;
    int size = 0;
    std::string operators;
  } texts;
};

// Letterhead n (0 .. 4) from the settings s.
PdfLetterhead LoadPdfLetterhead(int n, const CRechnungSettings& s);

// Logo, logo text and footer on the writer's current page, in the page area
// `page` (points); the font before the logo text is set again for the footer,
// and the fill colour is black afterwards. Keeps the logo's size and the texts'
// operators for the later pages of the document.
void DrawPdfLetterhead(CPdfDocument& pdf, PdfLetterhead& letterhead, const plat::ui::Rect& page);
