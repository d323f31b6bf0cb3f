// Letterhead bundle round trip, logo scaling, grid cells and rules, and the
// letterhead drawn on a recorded printer page and into the PDF writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data_path.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "output/briefpapier.h"
#include "output/briefpapier_pdf.h"
#include "output/pdf_document.h"
#include "output/picture_loader.h"
#include "pdf_test_util.h"
#include "platform/ui/image.h"
#include "recording_canvas.h"
#include "testsupport/odd_files.h"

namespace {

using plat::ui::Rect;

// doc carries the page grid: column c starts at 100 + c * 50 and row r at 200 + r * 60. Tests that
// check PDF positions put in a page measured in points instead.
class LetterheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    // Settings stored by an earlier test must not show up in the next one. The error_code form
    // keeps a missing file from throwing.
    std::filesystem::remove(GetDataPath("data.ini"), ec);
    doc.SeitenRect = {100, 200, 4300, 5900};
    doc.SpaltenBreite = 50;
    doc.ZeilenHoehe = 60;
  }
  // A 600 x 300 pixel picture file, written afresh: another test may have
  // left a picture of its own under the name.
  static std::string Logo() {
    const std::string path = GetDataPath("logo.png");
    plat::ui::Image(600, 300, plat::ui::Rgb(200, 30, 30)).SavePng(path);
    return path;
  }
  CRechnung doc;
};

TEST_F(LetterheadTest, ResetLoadAndSave) {
  CBriefpapier b;
  EXPECT_EQ(b.LogoTextFontsize, 24);
  EXPECT_EQ(b.LogoProzent, 100);
  EXPECT_EQ(b.LogoTextPos[0], 100);
  // Loading a number that was never stored does not keep the constructor's values: the text size
  // goes from 24 to 12.
  b.Load(3);
  EXPECT_EQ(b.LogoTextFontsize, 12);  // a letterhead never stored

  b.Name = "Firma";
  b.LogoDrucken = 1;
  b.Logo = "/pfad/logo.jpg";
  b.LogoProzent = 50;
  b.LogoPos[0] = 15;
  b.LogoPos[1] = 20;
  b.LogoTextDrucken = 1;
  // The line breaks here and in the footer must survive storing and come back inside the value.
  b.LogoText = "Zeile 1\nZeile 2";
  b.LogoTextFontsize = 18;
  b.LogoTextAlign = 2;
  b.AbsenderDrucken = 1;
  b.Absender = "Müller GmbH, Weg 1, 12345 Ort";
  b.FussDrucken = 1;
  b.Fusszeile = "Bank\nSteuer-Nr.";
  b.Save(3);

  CBriefpapier read;
  read.Load(3);
  EXPECT_EQ(read.Name, "Firma");
  EXPECT_EQ(read.Logo, b.Logo);
  EXPECT_EQ(read.LogoProzent, 50);
  EXPECT_EQ(read.LogoPos[1], 20);
  EXPECT_EQ(read.LogoText, b.LogoText);
  EXPECT_EQ(read.LogoTextFontsize, 18);
  EXPECT_EQ(read.LogoTextAlign, 2);
  EXPECT_EQ(read.Absender, b.Absender);
  EXPECT_EQ(read.Fusszeile, b.Fusszeile);
  EXPECT_EQ(read.FussDrucken, 1);
  CBriefpapier other;
  other.Load(4);
  EXPECT_NE(other.Absender, b.Absender);  // letterheads are kept apart
}

// The top left corner stays, and width and height are scaled with the fraction cut off: 601 x 301
// at 50 % gives 300 x 150, so the right edge is 310 and the bottom 170.
TEST_F(LetterheadTest, ScaleRect) {
  struct Case {
    int percent;
    Rect expected;
  } cases[] = {{100, {10, 20, 611, 321}}, {50, {10, 20, 310, 170}}, {0, {10, 20, 10, 20}}, {150, {10, 20, 911, 471}}};
  for (const Case& c : cases) {
    CBriefpapier b;
    b.LogoProzent = c.percent;
    Rect r{10, 20, 611, 321};
    b.ScaleRect(r);
    EXPECT_EQ(r, c.expected) << c.percent;
  }
}

// A cell is inset by half a column on each side: 100 + 25 = 125 on the left and 100 + 80 * 50 - 25
// = 4075 on the right. Rows 9 to 10 span 200 + 540 = 740 to 800. A rule runs through the middle of
// its row.
TEST_F(LetterheadTest, CellsAndRules) {
  RecordingCanvas dc;
  doc.DrawCell(dc, 0, 9, 80, 10, "Text", 2);
  doc.DrawCell(dc, 0, 11, 80, 11, "<line>", 0);
  doc.DrawCell(dc, 0, 14, 80, 20, "Lang", 16);
  ASSERT_EQ(dc.calls.size(), 3u);
  EXPECT_EQ(dc.calls[0].rect, (Rect{125, 740, 4075, 800}));
  EXPECT_EQ(dc.calls[0].flags, 2u | plat::ui::kTextSingleLine | plat::ui::kTextVCenter | plat::ui::kTextNoPrefix);
  EXPECT_EQ(dc.calls[1].kind, "line");
  EXPECT_EQ(dc.calls[1].rect, (Rect{125, 200 + 11 * 60 + 30, 4075, 200 + 11 * 60 + 30}));
  // With the word break flag the cell runs down to the bottom of the page at 5900, not to row 20
  // at 1400, and the flags for a single centred line are left off.
  EXPECT_EQ(dc.calls[2].rect, (Rect{125, 200 + 14 * 60, 4075, 5900}));
  EXPECT_EQ(dc.calls[2].flags, plat::ui::kTextWordBreak | plat::ui::kTextNoPrefix);

  CPdfDocument pdf;
  doc.SeitenRect = {56, 141, 539, 842};
  doc.SpaltenBreite = 5;
  doc.ZeilenHoehe = 12;
  doc.DrawCellPdf(pdf, 0, 11, 80, 11, "<line>", 0);
  // PDF counts y from the bottom of the page: the middle of row 11 is 141 + 132 + 6 = 279 from the
  // top, which becomes 842 - 279 = 563. Half a column of 5 is 2 in whole numbers, hence 58 and
  // 454.
  EXPECT_EQ(pdf.CurrentContent(), "0.00 0.00 0.00 RG\r\n58 563 m\r\n454 563 l\r\nS\r\n");
  doc.DrawCellPdf(pdf, 0, 9, 80, 10, "R", 2);
  // Flag 2 sets the text against the right edge: 454 less the 7 points the letter takes at size 10
  // gives 447.
  EXPECT_NE(pdf.CurrentContent().find("/F0 10 Tf\r\n447 583 Td\r\n(R) Tj"), std::string::npos) << pdf.CurrentContent();
}

TEST_F(LetterheadTest, NoLetterheadDrawsNothing) {
  RecordingCanvas dc;
  CPdfDocument pdf;
  // -1 selects no letterhead: both calls still report success, and not even a save and restore is
  // recorded.
  EXPECT_EQ(doc.DrawBriefpapier(dc, -1), 1);
  EXPECT_EQ(doc.DrawBriefpapierPdf(pdf, -1), 1);
  EXPECT_TRUE(dc.calls.empty());
  EXPECT_TRUE(pdf.CurrentContent().empty());
}

TEST_F(LetterheadTest, LogoSizeOnPrinterAndPdf) {
  CBriefpapier b;
  b.LogoDrucken = 1;
  b.Logo = Logo();
  b.Save(0);
  RecordingCanvas dc;
  doc.DrawBriefpapier(dc, 0);
  // The position is 10 mm from each edge, worked out in tenths of a millimetre: 100 * 600 dpi /
  // 254 = 236 device units.
  const Rect pos{10 * 10 * 600 / 254, 10 * 10 * 600 / 254, 0, 0};
  ASSERT_EQ(dc.calls.size(), 4u);  // save, image, colour, restore
  // The picture counts as 300 pixels to the inch, so 600 x 300 pixels are 2 x 1 inches: 1200 x 600
  // units at 600 dpi, and 144 x 72 points in the PDF below.
  EXPECT_EQ(dc.calls[1].rect, (Rect{pos.left, pos.top, pos.left + 1200, pos.top + 600}));

  dc.caps.dpi_x = 0;  // a resolution of 0 lays the picture out pixel for pixel
  dc.calls.clear();
  doc.DrawBriefpapier(dc, 0);
  EXPECT_EQ(dc.calls[1].rect.Width(), 600);

  CPdfDocument pdf;
  doc.DrawBriefpapierPdf(pdf, 0);
  EXPECT_NE(pdf.CurrentContent().find("q\r\n144 0 0 72 28 "), std::string::npos) << pdf.CurrentContent();

  b.Logo = GetDataPath("fehlt.png");
  // Stored again because drawing finds the letterhead by its number and knows nothing of b.
  b.Save(0);
  dc.calls.clear();
  doc.DrawBriefpapier(dc, 0);
  EXPECT_EQ(dc.calls.size(), 3u);  // a missing picture is skipped
}

TEST_F(LetterheadTest, LogoTextAndFooter) {
  CBriefpapier b;
  b.LogoTextDrucken = 1;
  b.LogoText = "Kurz\nEine lange Zeile";
  b.LogoTextAlign = 2;
  b.LogoTextPos[0] = 100;
  b.LogoTextPos[1] = 10;
  b.FussDrucken = 1;
  b.Fusszeile = "Fuss";
  b.Save(1);
  RecordingCanvas dc;
  doc.DrawBriefpapier(dc, 1);
  // The canvas does not record measuring calls, so Find returns the drawn text. Its box is as wide
  // as the longest line, 16 characters * 50 = 800, and two lines of 100 high.
  const CanvasCall text = dc.Find(b.LogoText);
  const int x = 100 * 10 * 600 / 254;
  const int y = 10 * 10 * 600 / 254;
  EXPECT_EQ(text.rect, (Rect{x, y, x + 16 * 50, y + 200}));
  EXPECT_EQ(text.flags, 2u | plat::ui::kTextNoPrefix);
  EXPECT_EQ(text.font.face, "Arial");
  EXPECT_EQ(text.font.points, 24);
  const CanvasCall foot = dc.Find("Fuss");
  // The footer spans the page and is placed from below: one line of 100 and a gap of 2 put its top
  // at 5798.
  EXPECT_EQ(foot.rect, (Rect{100, 5900 - 100 - 2, 4300, 5900}));
  EXPECT_EQ(foot.flags, plat::ui::kTextCenter | plat::ui::kTextWordBreak | plat::ui::kTextNoPrefix);
  EXPECT_EQ(dc.calls.back().kind, "restore");
}

TEST_F(LetterheadTest, PdfWithLogoOnThreePages) {
  CBriefpapier b;
  b.LogoDrucken = 1;
  b.Logo = Logo();
  b.LogoTextDrucken = 1;
  b.LogoText = "Grüße & Co.";
  b.FussDrucken = 1;
  b.Fusszeile = "Fußzeile 5 €";
  b.Save(2);
  CPdfDocument pdf;
  pdf.SetPictureLoader(LoadPdfPicture);
  doc.SeitenRect = {56, 141, 539, 842};
  for (int page = 0; page < 3; ++page) {
    pdf.SetFont(1, 10);
    doc.DrawBriefpapierPdf(pdf, 2);
    // The letterhead must hand back the caller's font and black as fill colour, or whatever is
    // drawn on the page after it would come out in the wrong style.
    EXPECT_EQ(pdf.Font(), 1);
    EXPECT_EQ(pdf.FillColor(), 0u);
    pdf.EndPage();
  }
  ASSERT_EQ(pdf.WriteDocument(), 1);
  int size = 0;
  EXPECT_TRUE(XrefIsConsistent(pdf.Buffer(), &size));
  EXPECT_NE(pdf.Buffer().find("/Im3 "), std::string::npos);
  const std::string path = OutputPath("letterhead.pdf");
  ASSERT_EQ(pdf.SaveToFile(path), 1);
  EXPECT_TRUE(QpdfAccepts(path));
  const std::string text = ExtractText(path);
  EXPECT_NE(text.find("Grüße & Co."), std::string::npos);
  EXPECT_NE(text.find("Fußzeile 5 €"), std::string::npos);
}

// Pixels are blended onto white: the blue with alpha 128 takes 255 - 128 = 127 of white into red
// and green, which gives 7F7FFF, and fully transparent black turns white. Palette entries after
// the last colour are black.
TEST_F(LetterheadTest, TransparentPixelsAreWhiteInThePdf) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* palette;  // the written picture's first colours
  } cases[] = {
      {"logo.gif", MakeTransparentGif(), "<FF0000 FFFFFF 000000 "},
      // red, transparent black, half transparent blue, green
      {"logo.png", MakePng(2, 2, std::string("\xFF\0\0\xFF\0\0\0\0\0\0\xFF\x80\0\xFF\0\xFF", 16)),
       "<FF0000 FFFFFF 7F7FFF 00FF00 000000 "},
  };
  for (const Case& c : cases) {
    const std::string path = GetDataPath(c.name);
    WriteFile(path, c.bytes);
    PdfPicture picture;
    ASSERT_TRUE(LoadPdfPicture(path, &picture)) << c.name;
    CPdfDocument pdf;
    pdf.SetPictureLoader(LoadPdfPicture);
    pdf.DrawImage(10, 10, 20, 10, pdf.AddImage(path));
    pdf.EndPage();
    ASSERT_EQ(pdf.WriteDocument(), 1) << c.name;
    EXPECT_NE(pdf.Buffer().find(std::string("[ /Indexed /DeviceRGB 255 ") + c.palette), std::string::npos) << c.name;
  }
}

}  // namespace

namespace {

// A picture file read again gives the picture of its bytes now, whether they
// changed or not; one that is gone cannot be loaded.
TEST_F(LetterheadTest, PicturesFollowTheBytesOfTheirFile) {
  const std::string path = GetDataPath("wechsel.gif");
  // The length is passed because the bytes contain zeros, at which a plain literal would end.
  const std::string palette("\xFF\x00\x00\x00\x00\xFF\x00\xFF\x00\xFF\xFF\xFF", 12);
  struct Case {
    std::string indices;
    std::uint8_t first;  // palette entry of the first pixel: red 255, blue 0
  } cases[] = {{std::string("\0\1\1\1", 4), 255}, {std::string("\0\1\1\1", 4), 255}, {std::string("\1\0\0\0", 4), 0}};
  for (const Case& c : cases) {
    WriteFile(path, MakeGif(2, 2, c.indices, palette, -1));
    PdfPicture picture;
    ASSERT_TRUE(LoadPdfPicture(path, &picture));
    ASSERT_TRUE(picture.IsIndexed());
    // The pixel is looked up through the picture's own palette, so the check holds for whatever
    // order the loader gives the colours.
    EXPECT_EQ(picture.palette[picture.indices[0]].r, c.first);
  }
  std::filesystem::remove(path);
  PdfPicture picture;
  EXPECT_FALSE(LoadPdfPicture(path, &picture));
}

// A FIFO, a device, a folder or a file beyond the picture bound in the logo's
// place gives no picture, at once.
TEST_F(LetterheadTest, APictureThatIsNoRegularFileOrTooLargeIsNotLoaded) {
  for (const char* name : {"fremd.gif", "fremd.jpg"}) {
    const std::string path = GetDataPath(name);
    for (const testsupport::OddFile& c : testsupport::OddFiles()) {
      SCOPED_TRACE(std::string(name) + ": " + c.what);
      // Without this check, a file that could not be made would pass as a picture that is not
      // loaded.
      ASSERT_TRUE(c.make(path));
      PdfPicture picture;
      EXPECT_FALSE(LoadPdfPicture(path, &picture));
      testsupport::RemoveOddFile(path);
    }
  }
}

// Logo text and footer are measured and broken on the first page of a
// document; the later pages get the same operators, and a new document in the
// same writer draws them afresh and names the letters they lack again.
TEST_F(LetterheadTest, PdfLetterheadTextsAreDrawnOnceForADocument) {
  CRechnungSettings s;
  s.HoldFile();
  PdfLetterhead l = LoadPdfLetterhead(2, s);
  // The fields are set after loading, so the texts do not depend on what is stored under number 2.
  l.b.LogoDrucken = 0;
  l.b.LogoTextDrucken = 1;
  l.b.LogoText = "Kova\xC4\x8D GmbH\nZweite Zeile";
  l.b.FussDrucken = 1;
  l.b.Fusszeile = "Bank: Musterbank";
  const Rect page{56, 141, 539, 842};
  CPdfDocument pdf;
  std::string first;
  for (int document = 0; document < 2; ++document) {
    pdf.Reset(595, 842);
    for (int n = 0; n < 3; ++n) {
      pdf.SetFont(0, 9);
      DrawPdfLetterhead(pdf, l, page);
      EXPECT_EQ(pdf.Font(), 0);
      EXPECT_EQ(pdf.FontSize(), 9);
      // Taken once, on the first page of the first document, so the second document is compared
      // with it as well.
      if (first.empty()) first = pdf.CurrentContent();
      EXPECT_EQ(pdf.CurrentContent(), first) << document << "/" << n;
      pdf.EndPage();
    }
    // Checked for each document, since Reset starts a new one and reusing the earlier operators
    // there would leave its list without the letter.
    EXPECT_EQ(pdf.LackingLetters(), "\xC4\x8D") << document;
  }
  EXPECT_NE(first.find("(Zweite Zeile) Tj"), std::string::npos) << first;
  EXPECT_NE(first.find("(Bank: Musterbank) Tj"), std::string::npos) << first;
  // Operators kept from the loop go back to F0 at size 9. The page now uses font 1 at 12, so they
  // no longer fit and must not be used again.
  pdf.SetFont(1, 12);
  DrawPdfLetterhead(pdf, l, page);
  EXPECT_EQ(pdf.CurrentContent().find("/F0 9 Tf"), std::string::npos) << "another font: drawn afresh";
}

}  // namespace
