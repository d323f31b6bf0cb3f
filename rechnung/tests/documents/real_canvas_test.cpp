// The document layout through the platform canvas (an off-screen page) and the
// address column of the PDF layout.
#include <string>

#include "documents_env.h"
#include "output/doc_canvas.h"
#include "output/doc_printer.h"
#include "output/document_print.h"
#include "output/pdf_document.h"
#include "output/pdf_target.h"
#include "platform/ui/canvas.h"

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

}  // namespace
