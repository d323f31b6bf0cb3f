// The printed document on a recorded printer page: grid, page breaks, headers,
// totals by the print settings, quantities and the delivery-note and quote
// variants; and the same layout into the PDF writer.
#include <string>
#include <vector>

#include "core/money.h"
#include "data/settings_rechnung.h"
#include "documents_env.h"
#include "fake_printer.h"
#include "output/document_print.h"
#include "output/pdf_document.h"
#include "pdf_test_util.h"

namespace {

using Pages = std::vector<int>;

// The printer tests build an invoice in code, print it onto a recorded page and look up the drawn
// texts by exact wording, page and rectangle. With zero margins, positions are plain multiples of
// the grid: a row is 120 units and a column 50, so the 4200 unit page has 84 columns. Printing
// leaves this grid in the invoice, where the tests read it.
class DocumentPrintTest : public DocumentsTest {
 protected:
  void SetUp() override {
    // Must come first: it removes the settings file and would wipe what is set below.
    DocumentsTest::SetUp();
    Set("DruckerRand", "0,0,0,0");
    CRechnungSettings().SetAgb("Zahlbar sofort\nohne Abzug");  // measures 200 units: 2 rows
  }
  // Prints an invoice of `lines` article lines.
  int PrintLines(int lines, bool lieferschein = false) {
    doc = Invoice();
    // 300 is a quantity of 3.00 and 1000 a price of 10.00; AddLine's default rate 2 is the second
    // one, 16 %.
    for (int i = 0; i < lines; ++i) AddLine(doc, "Artikel " + std::to_string(i + 1), 300, 1000);
    return PrintDocument(doc, Customer(), lieferschein, printer);
  }
  CRechnung doc;
  CAdresse kunde = Customer();
  // Collects the calls of several jobs, so a test that prints again replaces it first; otherwise
  // texts of the earlier job would still be found.
  FakePrinter printer;
};

TEST_F(DocumentPrintTest, GridAndTwoPages) {
  ASSERT_EQ(PrintLines(19), 1);
  EXPECT_EQ(doc.ZeilenHoehe, 120);
  EXPECT_EQ(doc.SpaltenBreite, 50);
  EXPECT_EQ(doc.SeitenRect, (plat::ui::Rect{0, 0, 4200, 5700}));
  EXPECT_EQ(printer.job, "Rechnung");
  EXPECT_EQ(printer.copies, 1);
  EXPECT_EQ(printer.pages, 2);
  EXPECT_EQ(printer.ended, 1);
  // The total shown on page 1 means the pages are counted before the first one is drawn.
  EXPECT_EQ(printer.PagesWith("1 von 2"), Pages{1});
  EXPECT_EQ(printer.PagesWith("2 von 2"), Pages{2});
  EXPECT_EQ(printer.PagesWith("Artikel 18"), Pages{1});  // rows 20 to 37 hold 18 lines
  EXPECT_EQ(printer.PagesWith("Artikel 19"), Pages{2});
  EXPECT_EQ(printer.canvas.Find("Artikel 19").rect.top, 20 * 120);
  EXPECT_EQ(printer.PagesWith("Zahlbar sofort\nohne Abzug"), (Pages{1, 2}));
  EXPECT_EQ(printer.canvas.Find("Zahlbar sofort\nohne Abzug").rect.top, (38 + 8) * 120);
  EXPECT_EQ(printer.PagesWith("Gesamtbetrag"), Pages{2});
  EXPECT_EQ(printer.PagesWith("Karl Beispiel"), Pages{1});
  EXPECT_EQ(printer.canvas.Find("Karl Beispiel").rect.top, 2 * 120);
  EXPECT_EQ(printer.canvas.calls.back().kind, "restore");
}

TEST_F(DocumentPrintTest, EmptyDocumentAndFailedStart) {
  ASSERT_EQ(PrintLines(0), 1);
  EXPECT_EQ(printer.pages, 1);
  EXPECT_EQ(printer.PagesWith("1 von 1"), Pages{1});

  FakePrinter refused;
  refused.begin_ok = 0;
  EXPECT_EQ(PrintDocument(doc, Customer(), false, refused), 0);
  FakePrinter no_page;
  // fail_page is compared with the pages already begun, so 0 refuses the first one; nothing may
  // have been drawn by then.
  no_page.fail_page = 0;
  EXPECT_EQ(PrintDocument(doc, Customer(), false, no_page), 0);
  EXPECT_TRUE(no_page.canvas.calls.empty());
}

TEST_F(DocumentPrintTest, TotalsBySettings) {
  const std::string vat7 = "MwSt. " + FormatCentsWith(700, "%");
  const std::string vat16 = "MwSt. " + FormatCentsWith(1600, "%");
  // The invoice has a single line at 16 %. Setting 0 prints both rates, 1 just the rate in use, 2
  // no VAT at all; with discount and postage off as well, the short total with the colon replaces
  // the usual one.
  struct Case {
    const char* mwst;
    const char* rabatt_porto;
    bool heading, block3, block4, compact;
  } cases[] = {
      {"0", "1", true, true, true, false},
      {"1", "1", true, false, true, false},
      {"2", "1", false, false, false, false},
      {"2", "0", false, false, false, true},
  };
  for (const Case& c : cases) {
    Set("MwstDrucken", c.mwst);
    Set("RabattDrucken", c.rabatt_porto);
    Set("PortoDrucken", c.rabatt_porto);
    printer = FakePrinter();
    PrintLines(1);
    const RecordingCanvas& dc = printer.canvas;
    EXPECT_EQ(dc.Find("MwSt.").kind == "text", c.heading) << c.mwst;
    EXPECT_EQ(dc.Find(vat7).kind == "text", c.block3) << c.mwst;
    EXPECT_EQ(dc.Find(vat16).kind == "text", c.block4) << c.mwst;
    EXPECT_EQ(dc.Find("Gesamtbetrag:").kind == "text", c.compact) << c.mwst;
    EXPECT_EQ(dc.Find("Gesamtbetrag").kind == "text", !c.compact) << c.mwst;
    // The text column grows by 10 without the VAT column: the line total stays at the right.
    const int text_end = (c.heading ? 10 + 84 - 50 : 10 + 84 - 40) - 1;
    // 10.00 is the unit price, as the line total is 30.00. With the VAT column it starts in column
    // 43, at 43 x 50 + 25 = 2175, without it in column 53, at 2675.
    EXPECT_EQ(dc.Find(FormatCents(1000)).rect.left, text_end * 50 + 25) << c.mwst;
  }
}

TEST_F(DocumentPrintTest, Quantities) {
  doc = Invoice();
  AddLine(doc, "Ganz", 300, 1000);
  PrintDocument(doc, Customer(), false, printer);
  EXPECT_EQ(printer.canvas.Find("3  ").rect.right, 10 * 50 - 25);

  // One fractional quantity, 1.50, gives the other line decimals too: its 3 becomes 3.00.
  AddLine(doc, "Halb", 150, 1000);
  printer = FakePrinter();
  PrintDocument(doc, Customer(), false, printer);
  EXPECT_EQ(printer.canvas.Find("3  ").kind, "none");
  EXPECT_EQ(printer.canvas.Find("3.00  ").kind, "text");
  EXPECT_EQ(printer.canvas.Find("1.50  ").kind, "text");
}

TEST_F(DocumentPrintTest, DeliveryNoteAndQuote) {
  PrintLines(2, true);
  const RecordingCanvas& dc = printer.canvas;
  EXPECT_EQ(printer.job, "Lieferschein");
  EXPECT_EQ(dc.Find("LIEFERSCHEIN").kind, "text");
  EXPECT_EQ(dc.Find("Anzahl").kind, "text");
  EXPECT_EQ(dc.Find("Stückpreis").kind, "none");
  EXPECT_EQ(dc.Find(FormatCents(1000)).kind, "none");
  EXPECT_EQ(dc.Find("Gesamtbetrag").kind, "none");
  EXPECT_EQ(dc.Find("Zahlbar sofort\nohne Abzug").kind, "text");

  doc = Invoice();
  doc.Typ = CRechnung::kAngebot;
  printer = FakePrinter();
  PrintDocument(doc, Customer(), false, printer);
  EXPECT_EQ(printer.job, "Angebot");
  EXPECT_EQ(printer.canvas.Find("ANGEBOT").kind, "text");
  EXPECT_EQ(printer.canvas.Find("Lieferdatum").kind, "none");
  EXPECT_EQ(printer.canvas.Find("Rechnung-Nr.").kind, "none");
  EXPECT_EQ(printer.canvas.Find("Datum").rect.left, 25);
  // Column 5 x 14 = 70 of 84, plus half a column as inset: 3525.
  EXPECT_EQ(printer.canvas.Find("K-0815").rect.left, 5 * 14 * 50 + 25);
  EXPECT_EQ(printer.canvas.Find("K-0815").font.weight, 700);
}

TEST_F(DocumentPrintTest, PdfGridAndPages) {
  Set("DruckerRand", "20,50,20,0");
  doc = Invoice();
  for (int i = 0; i < 30; ++i) AddLine(doc, "Posten " + std::to_string(i + 1), 100, 995);
  CPdfDocument pdf;
  ASSERT_EQ(doc.RenderPdf(&kunde, 0, pdf), 1);
  // PDF units are 1/72 inch and A4 is 595 x 842. The margins of 20, 50, 20 and 0 mm give 20 x 72 /
  // 25.4 = 56, then 141, 595 - 56 = 539 and 842, fractions cut off.
  EXPECT_EQ(doc.SeitenRect, (plat::ui::Rect{56, 141, 539, 842}));
  EXPECT_EQ(doc.ZeilenHoehe, 12);
  EXPECT_EQ(doc.SpaltenBreite, 5);
  EXPECT_EQ(pdf.PageCount(), 2);
  ASSERT_EQ(pdf.WriteDocument(), 1);
  const std::string path = OutputPath("rechnung.pdf");
  ASSERT_EQ(pdf.SaveToFile(path), 1);
  EXPECT_TRUE(QpdfAccepts(path));
  const std::string text = ExtractText(path);
  EXPECT_NE(text.find("1 von 2"), std::string::npos);
  EXPECT_NE(text.find("2 von 2"), std::string::npos);
  EXPECT_NE(text.find("Hauptstraße 1"), std::string::npos);
  EXPECT_NE(text.find("Posten 30"), std::string::npos);

  Set("DruckerFontsize", "2");
  doc.RenderPdf(&kunde, 1, pdf);
  // The grid is worked out again for this render, so the earlier row height of 12 does not stay.
  EXPECT_EQ(doc.ZeilenHoehe, 3);
}

}  // namespace
