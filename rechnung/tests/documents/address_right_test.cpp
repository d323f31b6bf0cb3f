// The customer's address in the right-hand column ("AdresseRechts") on the
// default letterhead, printed on an A4 page picture and written as PDF: the
// address block (sender line and address) meets neither the letterhead's text
// block nor its logo. The page picture, the PDF and its first page as a picture
// stay under documents-out/ for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_path.h"
#include "data/settings_rechnung.h"
#include "documents_env.h"
#include "output/briefpapier.h"
#include "output/document_layout.h"
#include "output/document_print.h"
#include "output/pdf_document.h"
#include "output/picture_loader.h"
#include "page_boxes.h"
#include "pdf_test_util.h"

namespace {

using pagebox::Box;
using pagebox::FirstPageTarget;
using pagebox::Meet;
using pagebox::PagePrinter;
using pagebox::PdfBoxes;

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
