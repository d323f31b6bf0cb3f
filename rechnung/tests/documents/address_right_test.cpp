// The customer's address in the right-hand column ("AdresseRechts") on the
// default letterhead, printed on an A4 page picture and written as PDF: the
// address block (sender line and address) meets neither the letterhead's text
// block nor its logo. The page picture, the PDF and its first page as a picture
// stay under documents-out/ for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "data/settings_rechnung.h"
#include "documents_env.h"
#include "output/briefpapier.h"
#include "output/doc_canvas.h"
#include "output/doc_printer.h"
#include "output/document_layout.h"
#include "output/document_print.h"
#include "output/pdf_document.h"
#include "output/pdf_target.h"
#include "output/picture_loader.h"
#include "pdf_test_util.h"
#include "platform/codec.h"
#include "platform/ui/canvas.h"

namespace {

namespace pui = plat::ui;

struct Box {
  std::string text;
  pui::Rect rect;
};

bool Meet(const pui::Rect& a, const pui::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The page picture's canvas: what is drawn goes to the picture, and the ink box
// of every drawn text (a single line: as wide as the text, as high as the font,
// centred in its cell) and of every picture is kept.
class BoxCanvas : public CPlatDocCanvas {
 public:
  explicit BoxCanvas(pui::Canvas& canvas) : CPlatDocCanvas(canvas) {}
  int DrawText(std::string_view text, pui::Rect& rect, unsigned flags) override {
    if (!(flags & pui::kTextCalcRect)) {
      pui::Rect ink = rect;
      if (flags & pui::kTextSingleLine) {
        const pui::Size size = TextExtent(text);
        ink.right = ink.left + size.cx;
        ink.top = (rect.top + rect.bottom - size.cy) / 2;
        ink.bottom = ink.top + size.cy;
      }
      boxes.push_back({std::string(text), ink});
    }
    return CPlatDocCanvas::DrawText(text, rect, flags);
  }
  void StretchImage(const pui::Image& image, const pui::Rect& dst) override {
    boxes.push_back({"(Logo)", dst});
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
std::vector<Box> PdfBoxes(const std::string& content, int page_height) {
  std::vector<Box> boxes;
  static const std::regex text(R"(/F(\d) (\d+) Tf\r\n(-?\d+) (-?\d+) Td\r\n\(((?:\\.|[^\\)])*)\) Tj)");
  for (std::sregex_iterator m(content.begin(), content.end(), text), end; m != end; ++m) {
    const int size = std::stoi((*m)[2]), x = std::stoi((*m)[3]), y = page_height - std::stoi((*m)[4]);
    const std::string shown = std::regex_replace((*m)[5].str(), std::regex(R"(\\(.))"), "$1");
    CPdfDocument metrics;
    metrics.SetFont(std::stoi((*m)[1]), size);
    const std::string utf8 = plat::FromCp1252(shown);
    boxes.push_back({utf8, {x, y - size * 3 / 4, x + metrics.TextWidth(utf8), y + size / 4}});
  }
  static const std::regex picture(R"((\d+) 0 0 (\d+) (\d+) (\d+) cm)");
  for (std::sregex_iterator m(content.begin(), content.end(), picture), end; m != end; ++m) {
    const int w = std::stoi((*m)[1]), h = std::stoi((*m)[2]), x = std::stoi((*m)[3]);
    const int top = page_height - std::stoi((*m)[4]) - h;
    boxes.push_back({"(Logo)", {x, top, x + w, top + h}});
  }
  return boxes;
}

class AddressRightTest : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    Set("Briefpapier", "0");  // the default letterhead, never stored
    Set("AdresseRechts", "1");
    Set("LandDrucken", "1");
    std::filesystem::copy_file(MUSTERLOGO, GetProgramDir() + "musterlogo.gif",
                               std::filesystem::copy_options::overwrite_existing);
    letterhead_.Load(0);
    for (std::size_t start = 0; start <= letterhead_.LogoText.size();) {
      std::size_t end = letterhead_.LogoText.find('\n', start);
      if (end == std::string::npos) end = letterhead_.LogoText.size();
      std::string line = letterhead_.LogoText.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) firm_lines_.push_back(line);
      start = end + 1;
    }
    doc_ = Invoice();
    AddLine(doc_, "Schraube", 250, 199);
    kunde_.SetName("Zacharias Quellmann-Vogelsang");
    kunde_.Strasse = "Ypsilonweg 7";
    kunde_.Stadt = "CH-8001 Zürich";
    kunde_.Land = 2;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(GetProgramDir() + "musterlogo.gif", ec);
    DocumentsTest::TearDown();
  }

  // Every box of the address block apart from every box of the letterhead;
  // both kinds must be there.
  void CheckApart(const std::vector<Box>& boxes) const {
    std::vector<Box> address, letterhead;
    const std::vector<std::string> address_lines = {letterhead_.Absender, kunde_.GetName(), kunde_.Strasse,
                                                    kunde_.Stadt, "Schweiz"};
    for (const Box& b : boxes) {
      if (std::find(address_lines.begin(), address_lines.end(), b.text) != address_lines.end()) address.push_back(b);
      if (b.text == "(Logo)" || b.text == letterhead_.LogoText ||
          std::find(firm_lines_.begin(), firm_lines_.end(), b.text) != firm_lines_.end())
        letterhead.push_back(b);
    }
    EXPECT_EQ(address.size(), address_lines.size());
    EXPECT_GE(letterhead.size(), 2U);
    for (const Box& a : address)
      for (const Box& l : letterhead)
        EXPECT_FALSE(Meet(a.rect, l.rect)) << "\"" << a.text << "\" meets \"" << l.text << "\" at y " << a.rect.top;
  }

  CBriefpapier letterhead_;
  std::vector<std::string> firm_lines_;
  CRechnung doc_;
  CAdresse kunde_;
};

TEST_F(AddressRightTest, PrintedPageKeepsTheAddressClearOfTheLetterhead) {
  ASSERT_TRUE(letterhead_.AbsenderDrucken && letterhead_.LogoTextDrucken && letterhead_.LogoDrucken);
  PagePrinter printer;
  ASSERT_EQ(PrintDocument(doc_, kunde_, false, printer), 1);
  CheckApart(printer.canvas.boxes);
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  EXPECT_TRUE(printer.image.TakeImage().SavePng(OutputPath("adresse-rechts-druck.png")));
}

TEST_F(AddressRightTest, PdfKeepsTheAddressClearOfTheLetterheadInThePrintedColumn) {
  CPdfDocument pdf;
  pdf.SetPictureLoader(LoadPdfPicture);
  FirstPageTarget target(doc_, pdf);
  const int column = target.AddressColumn();
  EXPECT_EQ(column, 54);  // 95 mm from the paper's right edge, as printed
  ASSERT_EQ(LayOutDocument(doc_, kunde_, false, column, target), 1);
  CheckApart(PdfBoxes(target.first_page, pdf.PageHeight()));
  ASSERT_EQ(pdf.WriteDocument(), 1);
  const std::string path = OutputPath("adresse-rechts.pdf");
  ASSERT_EQ(pdf.SaveToFile(path), 1);
  const std::string png = OutputPath("adresse-rechts-seite1");
  const std::string command = "pdftoppm -png -r 80 -f 1 -l 1 -singlefile '" + path + "' '" + png + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
