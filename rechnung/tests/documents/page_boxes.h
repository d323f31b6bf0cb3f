// Where the texts of a document page lie: an A4 page picture whose canvas keeps
// the ink box and the cell of every drawn text, and the ink boxes read back from
// a PDF page's operators, so that a test can see what meets what.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "output/doc_canvas.h"
#include "output/doc_printer.h"
#include "output/pdf_document.h"
#include "output/pdf_target.h"
#include "platform/codec.h"
#include "platform/ui/canvas.h"

namespace pagebox {

namespace pui = plat::ui;

struct Box {
  std::string text;
  pui::Rect rect;  // the ink
  pui::Rect cell;  // the rectangle the text was drawn in (on the page picture)
  bool wrapped = false;  // a word-broken text on the page picture: its box is its whole cell
  int baseline = 0;      // the line a PDF text stands on, from the page's top
};

inline bool Meet(const pui::Rect& a, const pui::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool Inside(const pui::Rect& inner, const pui::Rect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// The page picture's canvas: what is drawn goes to the picture, and the ink box
// of every drawn text (a single line: as wide as the whole text, placed as it
// is aligned, as high as the font, centred in its cell; however much of it the
// cell shows) and of every picture is kept.
class BoxCanvas : public CPlatDocCanvas {
 public:
  explicit BoxCanvas(pui::Canvas& canvas) : CPlatDocCanvas(canvas) {}
  int DrawText(std::string_view text, pui::Rect& rect, unsigned flags) override {
    if (!(flags & pui::kTextCalcRect)) {
      pui::Rect ink = rect;
      if (flags & pui::kTextSingleLine) {
        const pui::Size size = TextExtent(text);
        if (flags & pui::kTextRight) ink.left = rect.right - size.cx;
        else if (flags & pui::kTextCenter) ink.left = rect.left + (rect.Width() - size.cx) / 2;
        ink.right = ink.left + size.cx;
        ink.top = (rect.top + rect.bottom - size.cy) / 2;
        ink.bottom = ink.top + size.cy;
      }
      boxes.push_back({std::string(text), ink, rect, (flags & pui::kTextSingleLine) == 0, 0});
    }
    return CPlatDocCanvas::DrawText(text, rect, flags);
  }
  void StretchImage(const pui::Image& image, const pui::Rect& dst) override {
    boxes.push_back({"(Logo)", dst, dst, false, 0});
    CPlatDocCanvas::StretchImage(image, dst);
  }
  std::vector<Box> boxes;
};

// One A4 page at the picture's 96 dots per inch.
class PagePrinter : public CDocPrinter {
 public:
  PagePrinter() : image(794, 1123), canvas(image) {}
  void SetCopies(int) override {}
  int BeginDoc(const std::string&, int) override { return 1; }
  int NewPage() override { return 1; }
  int EndDoc() override { return 1; }
  CDocCanvas& Canvas() override { return canvas; }

  pui::ImageCanvas image;
  BoxCanvas canvas;
};

// The PDF layout that keeps the first page's operators.
class FirstPageTarget : public CPdfTarget {
 public:
  FirstPageTarget(CRechnung& r, CPdfDocument& pdf) : CPdfTarget(r, pdf), pdf_(pdf) {}
  bool EndPage(bool more) override {
    if (first_page.empty()) first_page = pdf_.CurrentContent();
    return CPdfTarget::EndPage(more);
  }
  std::string first_page;

 private:
  CPdfDocument& pdf_;
};

// The ink boxes of a page's texts (from the font size and the text's width) and pictures.
inline std::vector<Box> PdfBoxes(const std::string& content, int page_height) {
  std::vector<Box> boxes;
  static const std::regex text(R"(/F(\d) (\d+) Tf\r\n(-?\d+) (-?\d+) Td\r\n\(((?:\\.|[^\\)])*)\) Tj)");
  for (std::sregex_iterator m(content.begin(), content.end(), text), end; m != end; ++m) {
    const int size = std::stoi((*m)[2]), x = std::stoi((*m)[3]), y = page_height - std::stoi((*m)[4]);
    const std::string shown = std::regex_replace((*m)[5].str(), std::regex(R"(\\(.))"), "$1");
    CPdfDocument metrics;
    metrics.SetFont(std::stoi((*m)[1]), size);
    const std::string utf8 = plat::FromCp1252(shown);
    boxes.push_back({utf8, {x, y - size * 3 / 4, x + metrics.TextWidth(utf8), y + size / 4}, {}, false, y});
  }
  static const std::regex picture(R"((\d+) 0 0 (\d+) (\d+) (\d+) cm)");
  for (std::sregex_iterator m(content.begin(), content.end(), picture), end; m != end; ++m) {
    const int w = std::stoi((*m)[1]), h = std::stoi((*m)[2]), x = std::stoi((*m)[3]);
    const int top = page_height - std::stoi((*m)[4]) - h;
    boxes.push_back({"(Logo)", {x, top, x + w, top + h}, {}, false, 0});
  }
  return boxes;
}

}  // namespace pagebox
