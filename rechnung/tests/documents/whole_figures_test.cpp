// Amounts of ten million and more and large quantities, too wide for their
// cells at the normal size, on the printed page and in the PDF of an invoice and
// in the table of a dunning letter: each is drawn whole inside its cell and
// meets no other text. The pages stay under documents-out/ for a person to
// look at.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/settings_cache.h"
#include "documents_env.h"
#include "output/document_layout.h"
#include "output/document_print.h"
#include "output/grid_cell.h"
#include "output/mahnung.h"
#include "output/pdf_document.h"
#include "page_boxes.h"
#include "pdf_test_util.h"

namespace {

using pagebox::Box;
using pagebox::PagePrinter;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A figure and how many times the page shows it.
struct Figure {
  std::string text;
  std::size_t times;
};

struct Case {
  const char* name;  // also the name of the files written
  std::int32_t anzahl, preis;
  int mwst;  // 0: no VAT
  std::int32_t porto;
  std::vector<Figure> figures;
};

const Case kCases[] = {
    // unit price, line total, net and gross total
    {"groesster-betrag", 100, kMax, 0, 0, {{"21474836.47 EUR", 4}}},
    {"kleinster-betrag", 100, kMin, 0, 0, {{"-21474836.48 EUR", 4}}},
    // 16 % VAT: 1776000.00 EUR
    {"elf-millionen", 300, 369999999, 2, 0, {{"11099999.97 EUR", 2}, {"12875999.97 EUR", 1}}},
    // postage without VAT, and the gross total
    {"porto", 100, 100, 0, kMax - 100, {{"21474835.47 EUR", 1}, {"21474836.47 EUR", 1}}},
    // the quantity, with the two blanks after it
    {"grosse-menge", 123456789, 1, 0, 0, {{"1234567.89  ", 1}}},
};

// Every box of a figure lies inside its cell and meets no other text; each
// figure is drawn as often as the page shows it.
void CheckWhole(const std::vector<Box>& boxes, const std::vector<Figure>& figures) {
  for (const Figure& f : figures) {
    std::size_t found = 0;
    for (const Box& b : boxes) {
      if (b.text != f.text) continue;
      ++found;
      EXPECT_TRUE(pagebox::Inside(b.rect, b.cell))
          << "\"" << b.text << "\" from " << b.rect.left << " to " << b.rect.right << " in a cell from "
          << b.cell.left << " to " << b.cell.right;
      for (const Box& other : boxes) {
        if (&other == &b || other.wrapped) continue;
        EXPECT_FALSE(pagebox::Meet(b.rect, other.rect)) << "\"" << b.text << "\" meets \"" << other.text << "\"";
      }
    }
    EXPECT_EQ(found, f.times) << f.text;
  }
}

// The PDF layout that notes the grid cell of every text it draws.
class CellTarget : public pagebox::FirstPageTarget {
 public:
  CellTarget(CRechnung& r, CPdfDocument& pdf) : FirstPageTarget(r, pdf), r_(r) {}
  void Cell(int x0, int y0, int x1, int y1, const std::string& text, int format) override {
    Note(x0, y0, x1, y1, text);
    FirstPageTarget::Cell(x0, y0, x1, y1, text, format);
  }
  std::vector<Box> cells;

 protected:
  void SmallerCell(int x0, int y0, int x1, int y1, const std::string& text, int format, int smaller) override {
    Note(x0, y0, x1, y1, text);
    FirstPageTarget::SmallerCell(x0, y0, x1, y1, text, format, smaller);
  }

 private:
  void Note(int x0, int y0, int x1, int y1, const std::string& text) {
    cells.push_back({text, GridCellRect(r_, x0, y0, x1, y1), {}, false, 0});
  }
  CRechnung& r_;
};

// The boxes the page's operators show, each figure with the cell it was drawn
// in (figures and cells pair off in the order they were drawn).
std::vector<Box> PdfFigureBoxes(const CellTarget& target, int page_height, const std::vector<Figure>& figures) {
  std::vector<Box> boxes = pagebox::PdfBoxes(target.first_page, page_height);
  for (const Figure& f : figures) {
    auto cell = target.cells.begin();
    for (Box& b : boxes) {
      if (b.text != f.text) continue;
      while (cell != target.cells.end() && cell->text != f.text) ++cell;
      if (cell == target.cells.end()) break;
      b.cell = (cell++)->rect;
    }
  }
  return boxes;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class WholeFiguresTest : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    Set("portomwst", "0");
    GetPortoMwst(1);
  }
  void TearDown() override {
    GetPortoMwst(1);
    DocumentsTest::TearDown();
  }
  static CRechnung Document(const Case& c) {
    CRechnung doc = Invoice();
    AddLine(doc, "Ware", c.anzahl, c.preis, c.mwst);
    doc.Porto = c.porto;
    return doc;
  }
};

TEST_F(WholeFiguresTest, PrintedFiguresAreWholeInsideTheirCells) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CRechnung doc = Document(c);
    PagePrinter printer;
    ASSERT_EQ(PrintDocument(doc, Customer(), false, printer), 1);
    CheckWhole(printer.canvas.boxes, c.figures);
    EXPECT_TRUE(printer.image.TakeImage().SavePng(OutputPath(std::string(c.name) + "-druck.png")));
  }
}

TEST_F(WholeFiguresTest, PdfFiguresAreWholeInsideTheirCells) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CRechnung doc = Document(c);
    CPdfDocument pdf;
    pdf.Reset(595, 842);
    CellTarget target(doc, pdf);
    ASSERT_EQ(LayOutDocument(doc, Customer(), false, 0, target), 1);
    const std::vector<Box> boxes = PdfFigureBoxes(target, pdf.PageHeight(), c.figures);
    CheckWhole(boxes, c.figures);
    // A figure drawn smaller stands on the line of the 10-point texts of its row.
    for (const Box& b : boxes) {
      if (b.cell.bottom == 0) continue;  // not a figure
      EXPECT_EQ(b.baseline, b.cell.top + 10) << b.text;
    }
    // What a reader of the file gets.
    ASSERT_EQ(pdf.WriteDocument(), 1);
    const std::string path = OutputPath(std::string(c.name) + ".pdf");
    ASSERT_EQ(pdf.SaveToFile(path), 1);
    const std::string text = ExtractText(path);
    for (const Figure& f : c.figures) {
      std::string shown = f.text;
      shown.erase(shown.find_last_not_of(' ') + 1);
      EXPECT_EQ(Occurrences(text, shown), f.times) << shown;
    }
    EXPECT_FALSE(RenderFirstPage(path, 96).IsNull());
  }
}

// A narrow page: the table's cells are a fifth of 130 mm.
TEST_F(WholeFiguresTest, DunningAmountsAreWholeInsideTheirCells) {
  Set("DruckerRand", "40,50,40,0");
  CRechnung doc = Document(kCases[0]);
  doc.Bezahlt = 300;
  doc.Mahngeb = 300;
  PagePrinter printer;
  ASSERT_EQ(PrintMahnungOn(doc, Customer(), 0, nullptr, printer, true), 1);
  CheckWhole(printer.canvas.boxes, {{"21474833.47 EUR", 1}, {"3.00 EUR", 1}, {"21474836.47 EUR", 1}});
  EXPECT_TRUE(printer.image.TakeImage().SavePng(OutputPath("mahnung-schmal-druck.png")));
}

}  // namespace
