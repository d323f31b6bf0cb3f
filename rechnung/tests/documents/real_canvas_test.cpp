// The document layout through the platform canvas (an off-screen page), the
// address column of the PDF layout, and a letterhead on paper beside the PDF
// as pdftoppm renders it.
#include <string>

#include "core/data_path.h"
#include "documents_env.h"
#include "output/briefpapier.h"
#include "output/doc_canvas.h"
#include "output/doc_printer.h"
#include "output/document_print.h"
#include "output/pdf_document.h"
#include "output/pdf_target.h"
#include "output/picture_loader.h"
#include "pdf_test_util.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"

namespace {

// A printer whose single page is an off-screen picture.
class ImagePrinter : public CDocPrinter {
 public:
  ImagePrinter() : image(1240, 1754), canvas(image) {}
  void SetCopies(int) override {}
  int BeginDoc(const std::string&, int) override { return 1; }
  int NewPage() override {
    ++pages;
    return 1;
  }
  int EndDoc() override { return 1; }
  CDocCanvas& Canvas() override { return canvas; }

  plat::ui::ImageCanvas image;
  CPlatDocCanvas canvas;
  int pages = 0;
};

class RealCanvasTest : public DocumentsTest {};

TEST_F(RealCanvasTest, PrintsOnThePlatformCanvas) {
  CRechnung doc = Invoice();
  AddLine(doc, "Schraube", 250, 199);
  ImagePrinter printer;
  ASSERT_EQ(PrintDocument(doc, Customer(), false, printer), 1);
  EXPECT_EQ(printer.pages, 1);
  EXPECT_GE(doc.ZeilenHoehe, 10);
  EXPECT_GT(doc.SpaltenBreite, 0);
  EXPECT_GT(doc.SeitenRect.Width() / doc.SpaltenBreite, 50);  // room for the fixed columns
  const plat::ui::Image page = printer.image.TakeImage();
  EXPECT_EQ(page.Width(), 1240);
}

TEST_F(RealCanvasTest, PdfAddressColumnAtTheRule) {
  Set("AdresseRechts", "1");
  CRechnung doc = Invoice();
  CPdfDocument pdf;
  CPdfTarget target(doc, pdf);
  // 595 - 95 x 2.834 = 326 points; (326 - 56) / 5 = column 54.
  EXPECT_EQ(target.AddressColumn(), 54);
  Set("DruckerRand", "150,50,20,0");
  CPdfTarget wide(doc, pdf);
  EXPECT_EQ(wide.AddressColumn(), 0);  // never left of the page area
}

// The red pixels of the picture in the rectangle.
int RedIn(const plat::ui::Image& image, const plat::ui::Rect& r) {
  int red = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const plat::ui::Color c = image.PixelAt(x, y);
      if (plat::ui::RedOf(c) > 200 && plat::ui::GreenOf(c) < 80 && plat::ui::BlueOf(c) < 80) ++red;
    }
  return red;
}

// A logo of 32 mm at 105 mm with the logo text at 130 mm: on the printer page
// (an off-screen page at 96 dpi) and in the PDF (rendered at 96 dpi) the logo
// shows left of the text and is hidden under the text's lines alike.
TEST_F(RealCanvasTest, ALogoUnderTheLogoTextIsCutAlikeOnPaperAndInThePdf) {
  const std::string logo = GetDataPath("logo32.png");
  plat::ui::Image(378, 378, plat::ui::Rgb(230, 20, 20)).SavePng(logo);  // 32 mm at 300 dpi
  CBriefpapier b;
  b.LogoDrucken = 1;
  b.Logo = logo;
  b.LogoPos[0] = 105;
  b.LogoPos[1] = 10;
  b.LogoTextDrucken = 1;
  b.LogoText = "Muster & Sohn GmbH\nHauptstra\xC3\x9F" "e 1\n12345 K\xC3\xB6ln";
  b.LogoTextPos[0] = 130;
  b.LogoTextPos[1] = 10;
  b.Save(0);

  CRechnung doc = Invoice();
  plat::ui::ImageCanvas page(794, 1123);
  CPlatDocCanvas dc(page);
  doc.SeitenRect = {76, 189, 718, 1123};
  doc.DrawBriefpapier(dc, 0);
  const plat::ui::Image paper = page.TakeImage();
  ASSERT_TRUE(paper.SavePng(OutputPath("logo-unter-text-papier.png")));

  CPdfDocument pdf;
  pdf.SetPictureLoader(LoadPdfPicture);
  doc.SeitenRect = {56, 141, 539, 842};
  doc.DrawBriefpapierPdf(pdf, 0);
  pdf.EndPage();
  ASSERT_EQ(pdf.WriteDocument(), 1);
  const std::string path = OutputPath("logo-unter-text.pdf");
  ASSERT_EQ(pdf.SaveToFile(path), 1);
  const plat::ui::Image rendered = RenderFirstPage(path, 96);
  ASSERT_FALSE(rendered.IsNull());

  // In pixels at 96 dpi: the logo from 397 to 517 across and from 38 down, the
  // text from 491 on, its first two lines (24 points) within 38 .. 108.
  const plat::ui::Rect left_of_text{400, 42, 486, 104};
  const plat::ui::Rect under_text{494, 42, 514, 104};
  for (const plat::ui::Image* image : {&paper, &rendered}) {
    SCOPED_TRACE(image == &paper ? "paper" : "pdf");
    EXPECT_GT(RedIn(*image, left_of_text), left_of_text.Width() * left_of_text.Height() * 9 / 10);
    EXPECT_EQ(RedIn(*image, under_text), 0);
  }
}

}  // namespace
