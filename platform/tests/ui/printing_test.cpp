// Printing: a two-page document into a PDF-file printer, read back per page,
// and the handle rules of printer contexts.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ui/printing.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

// Passes the page as both first and last page, so the text of no other page can slip in, and the
// closing "-" sends it to standard output. A tool that does not start yields an empty string.
std::string PageText(const QString& pdf, int page) {
  QProcess p;
  p.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
  p.waitForFinished(20000);
  return p.readAllStandardOutput().toStdString();
}

// Takes the number after the six characters of "Pages:", so "Pages:   2" gives 2. Without such a
// line the result is -1, which no expected count can match.
int PageCount(const QString& pdf) {
  QProcess p;
  p.start("pdfinfo", {pdf});
  p.waitForFinished(20000);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  for (const QString& line : out.split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

TEST(Printing, TwoPagesGoToAPdfFileWithTheirOwnText) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("druck.pdf");
  const std::int32_t dc = CreatePrinterContext({"", false, 1, pdf.toStdString()});
  ASSERT_NE(dc, 0);
  EXPECT_TRUE(IsPrinterContext(dc));
  const DeviceCaps caps = PrinterCaps(dc);
  EXPECT_EQ(caps.dpi_y, 600);
  EXPECT_GT(caps.height, caps.width);
  // The printable width together with its left offset has to fit on the physical sheet.
  EXPECT_LE(caps.width + caps.offset_x, caps.physical_width);
  ASSERT_TRUE(StartDocument(dc, "Rechnung 4711"));
  const char* texts[] = {"Seite eins: Rechnung", "Seite zwei: Summe"};
  for (const char* text : texts) {
    ASSERT_TRUE(StartPage(dc));
    Canvas* c = PrinterCanvas(dc);
    ASSERT_NE(c, nullptr);
    c->SetFont({"Arial", 12});
    // One dpi in each direction puts the text an inch from the canvas origin, at y = 600 here.
    c->TextOut(caps.dpi_x, caps.dpi_y, text);
    ASSERT_TRUE(EndPage(dc));
  }
  ASSERT_TRUE(EndDocument(dc));
  DeletePrinterContext(dc);
  EXPECT_FALSE(IsPrinterContext(dc));
  EXPECT_EQ(PageCount(pdf), 2);
  EXPECT_NE(PageText(pdf, 1).find("Seite eins: Rechnung"), std::string::npos);
  // "Summe" is drawn on the second page only, so finding it here would mean that EndPage and
  // StartPage had not parted the pages.
  EXPECT_EQ(PageText(pdf, 1).find("Summe"), std::string::npos);
  EXPECT_NE(PageText(pdf, 2).find("Seite zwei: Summe"), std::string::npos);
}

TEST(Printing, LandscapeContextsAndUnknownHandles) {
  QTemporaryDir dir;
  const std::int32_t dc = CreatePrinterContext({"", true, 2, dir.filePath("quer.pdf").toStdString()});
  const DeviceCaps caps = PrinterCaps(dc);
  EXPECT_EQ(LastPrinterError(), 0u);
  EXPECT_GT(caps.width, caps.height);
  EXPECT_FALSE(StartPage(dc));  // no document yet
  ASSERT_TRUE(StartDocument(dc, "Quer"));
  EXPECT_FALSE(StartDocument(dc, "Quer"));
  ASSERT_TRUE(StartPage(dc));
  EXPECT_FALSE(StartPage(dc));  // the page is still open
  // Aborts with the page still open: the canvas is gone although the context itself is deleted
  // only afterwards, and no file may remain.
  AbortDocument(dc);
  EXPECT_EQ(PrinterCanvas(dc), nullptr);
  DeletePrinterContext(dc);
  EXPECT_FALSE(QFile::exists(dir.filePath("quer.pdf")));
  EXPECT_EQ(CreatePrinterContext({"Kein Drucker dieses Namens", false, 1, ""}), 0);
  EXPECT_NE(LastPrinterError(), 0u);  // the print system's cause
  EXPECT_FALSE(StartDocument(12345, "x"));
  EXPECT_FALSE(EndDocument(12345));
}

}  // namespace
}  // namespace plat::ui
