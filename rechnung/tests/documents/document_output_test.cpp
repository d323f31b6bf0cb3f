// What a printed and a PDF document show: the amounts of the totals block by
// price mode and letterhead, the document variants (credit note, text lines,
// country, article numbers, closing text), the refusal of sums that do not fit,
// the default GIF logo and cells cut to their column in the PDF, one job's single
// reading of settings and texts, and a 40-line invoice on the default
// letterhead rendered to a picture for a person to see.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/money.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "data/text_liste.h"
#include "documents_env.h"
#include "fake_printer.h"
#include "output/briefpapier.h"
#include "output/document_layout.h"
#include "output/document_print.h"
#include "output/pdf_document.h"
#include "output/pdf_letters.h"
#include "output/pdf_target.h"
#include "pdf_test_util.h"
#include "res/strings_einstellungen.h"
#include "testsupport/recording_sink.h"

namespace {

constexpr int kRow = 120;   // the fake printer's grid: rows of 120 units,
constexpr int kCol = 50;    // columns of 50, 84 columns,
constexpr int kBlock = 14;  // totals blocks of 14 columns

class DocumentOutputTest : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    Set("DruckerRand", "0,0,0,0");
    CRechnungSettings().SetAgb("Zahlbar sofort\nohne Abzug");  // 2 rows
  }
  // The text drawn with its cell's left edge in grid column col and its top in row.
  std::string TextAt(int col, int row) const {
    for (const CanvasCall& c : printer.canvas.Texts())
      if (c.rect.left == col * kCol + kCol / 2 && c.rect.top == row * kRow) return c.text;
    return "(nichts)";
  }
  static void SaveLetterhead(int n, const std::string& footer) {
    CBriefpapier b;
    b.AbsenderDrucken = 1;
    b.Absender = "Musterfirma, Weg 1, 12345 Musterstadt";
    b.FussDrucken = 1;
    b.Fusszeile = footer;
    b.Save(n);
  }
  FakePrinter printer;
};

TEST_F(DocumentOutputTest, TotalsBlockAmountsAddUp) {
  SaveLetterhead(0, "Bank: Musterbank");         // one line: 2 rows reserved
  SaveLetterhead(2, "Zeile 1\nZeile 2\nZeile 3");  // three lines: 4 rows reserved
  struct Case {
    const char* name;
    int brutto_mode, portomwst;
    const char *briefpapier, *multipapier;
    int size;  // the table's end row
    std::int32_t netto, porto, mwst16, brutto;
  } cases[] = {
      {"net", 0, 1, "-1", "0", 38, 1000, 500, 240, 1740},
      {"gross, postage VAT", 1, 1, "-1", "0", 38, 1000, 1000, 320, 2320},
      {"gross, no postage VAT", 1, 0, "-1", "0", 38, 1000, 1160, 160, 2320},
      {"letterhead 0", 1, 1, "0", "0", 36, 1000, 1000, 320, 2320},
      {"own letterhead 2", 0, 1, "0", "1", 34, 1000, 500, 240, 1740},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set("portomwst", std::to_string(c.portomwst));
    GetPortoMwst(1);  // read again: the run keeps it in memory
    Set("Briefpapier", c.briefpapier);
    Set("Multipapier", c.multipapier);
    CRechnung doc = Invoice();
    doc.Bruttopreise = c.brutto_mode;
    doc.Briefpapier = 2;
    AddLine(doc, "Ware", 100, c.brutto_mode ? 1160 : 1000);
    doc.Porto = c.brutto_mode ? 1160 : 500;
    printer = FakePrinter();
    ASSERT_EQ(PrintDocument(doc, Customer(), false, printer), 1);
    const int values = c.size + 4;
    EXPECT_EQ(TextAt(0, values), FormatCents(c.netto));
    EXPECT_EQ(TextAt(kBlock, values), FormatCents(0));  // discount
    EXPECT_EQ(TextAt(2 * kBlock, values), FormatCents(c.porto));
    EXPECT_EQ(TextAt(3 * kBlock, values), FormatCents(0));  // no 7 % lines
    EXPECT_EQ(TextAt(4 * kBlock, values), FormatCents(c.mwst16));
    EXPECT_EQ(TextAt(5 * kBlock, values), FormatCents(c.brutto));
    EXPECT_EQ(c.netto + c.porto + c.mwst16, c.brutto);
    const bool letterhead = std::string(c.briefpapier) == "0";
    EXPECT_EQ(TextAt(0, 0) == "Musterfirma, Weg 1, 12345 Musterstadt", letterhead);
  }
}

TEST_F(DocumentOutputTest, CreditNoteTextLinesCountryArticleNumbersClosingText) {
  Set("LandDrucken", "1");
  Set("ArtNrDrucken", "1");
  CRechnung doc = Invoice();
  doc.Typ = CRechnung::kGutschrift;
  doc.Schluss = 1;
  AddLine(doc, "Ware", 200, 1000);
  doc.Posten[0].Artikelnummer = "A-1234";
  doc.Posten[1].Typ = CRechnungPosten::kText;
  doc.Posten[1].Name = "Nur ein Hinweis";
  doc.Posten[1].Anzahl = 500;
  CAdresse kunde = Customer();
  kunde.Land = 1;
  ASSERT_EQ(PrintDocument(doc, kunde, false, printer), 1);
  EXPECT_EQ(printer.job, "Gutschrift");
  EXPECT_EQ(TextAt(0, 9), "GUTSCHRIFT");
  EXPECT_EQ(TextAt(0, 5), EinstellungString(IDS_LAND_FIRST + 1));  // after name, street, town
  EXPECT_EQ(TextAt(0, 20), "2  ");
  EXPECT_EQ(TextAt(10, 20), "A-1234");
  EXPECT_EQ(TextAt(10 + 7, 20), "Ware");  // after the longest number and a blank
  EXPECT_EQ(TextAt(0, 21), "(nichts)");  // a text line shows no quantity
  EXPECT_EQ(TextAt(10 + 7, 21), "Nur ein Hinweis");
  EXPECT_EQ(TextAt(0, 38 + 6), CEndtextListe().GetText(1));
}

TEST_F(DocumentOutputTest, SumsThatDoNotFitAreRefused) {
  testsupport::RecordingSink messages;
  CRechnung doc = Invoice();
  AddLine(doc, "Teuer", 100, 2000000000);
  AddLine(doc, "Teuer", 100, 2000000000);
  EXPECT_EQ(PrintDocument(doc, Customer(), false, printer), 0);
  EXPECT_EQ(printer.pages, 0);
  CPdfDocument pdf;
  CAdresse kunde = Customer();
  EXPECT_EQ(doc.RenderPdf(&kunde, 0, pdf), 0);
  EXPECT_EQ(pdf.PageCount(), 0);
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0], "Summe zu gro\xC3\x9F\n\n"
                               "Die Summen des Dokuments 7/05 sind zu gro\xC3\x9F f\xC3\xBCr das Programm. "
                               "Das Dokument wird nicht gedruckt.");
  EXPECT_NE(messages.texts[1].find("nicht als PDF ausgegeben"), std::string::npos);
  // A delivery note shows no money and is printed.
  EXPECT_EQ(PrintDocument(doc, Customer(), true, printer), 1);
}

// Letters outside 1252 in the customer and a line come out as "?" in the PDF:
// the warning names each once, in order; the PDF is made all the same. A
// document in 1252 alone warns of nothing.
TEST_F(DocumentOutputTest, PdfNamesTheLettersItShowsAsQuestionMarks) {
  testsupport::RecordingSink messages;
  CRechnung doc = Invoice();
  AddLine(doc, "Kova\xC4\x8D-Kaffee", 100, 995);
  CAdresse kunde = Customer();
  kunde.SetName("Jana Kova\xC4\x8D");
  kunde.Stadt = "90-001 \xC5\x81\xC3\xB3""d\xC5\xBA";  // the o acute is in 1252
  CPdfDocument pdf;
  ASSERT_EQ(doc.RenderPdf(&kunde, 0, pdf), 1);
  EXPECT_EQ(pdf.LackingLetters(), "\xC4\x8D\xC5\x81\xC5\xBA");
  WarnLettersPdfLacks(pdf);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Einige Zeichen kann das PDF nicht darstellen; sie erscheinen als \"?\": "
                               "\xC4\x8D\xC5\x81\xC5\xBA");
  EXPECT_EQ(messages.last_flags, plat::kMbOk | plat::kMbIconWarning);
  EXPECT_EQ(pdf.WriteDocument(), 1);

  CAdresse plain = Customer();
  CRechnung other = Invoice();
  ASSERT_EQ(other.RenderPdf(&plain, 0, pdf), 1);  // a new document starts without letters
  WarnLettersPdfLacks(pdf);
  EXPECT_EQ(messages.texts.size(), 1u);
}

// A logo of width x height pixels: a red band on a transparent ground.
std::string Logo(int width, int height) {
  std::string indices;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) indices += static_cast<char>(y > height / 3 && y < 2 * height / 3 ? 1 : 0);
  return MakeGif(width, height, indices, std::string("\xFF\xFF\xFF\xC8\x1E\x1E\0\0\0\0\0\0", 12), 0);
}

TEST_F(DocumentOutputTest, PdfLoadsTheDefaultGifLogoItself) {
  Set("Briefpapier", "0");
  WriteFile(GetProgramDir() + "musterlogo.gif", Logo(60, 30));
  CRechnung doc = Invoice();
  CAdresse kunde = Customer();
  CPdfDocument pdf;  // no picture loader set here
  ASSERT_EQ(doc.RenderPdf(&kunde, 0, pdf), 1);
  EXPECT_EQ(pdf.WriteDocument(), 1);
  EXPECT_NE(pdf.Buffer().find("/Subtype /Image"), std::string::npos);
}

// The letterhead read for the first page is drawn on every page: each page
// adds the logo anew (a picture object per page) and shows the footer; a logo
// that cannot be opened is left out of every page.
TEST_F(DocumentOutputTest, PdfLetterheadOnEveryPage) {
  Set("Briefpapier", "0");
  WriteFile(GetProgramDir() + "musterlogo.gif", Logo(60, 30));
  SaveLetterhead(0, "Bank: Musterbank");
  CRechnungSettings().SetLogoDrucken(0, 1);
  struct Case {
    const char* logo;
    int pictures;
  } cases[] = {{"musterlogo.gif", 2}, {"fehlt.gif", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logo);
    CRechnungSettings().SetLogo(0, GetProgramDir() + c.logo);
    CRechnung doc = Invoice();
    for (int i = 0; i < CRechnung::kPosten; ++i) AddLine(doc, "Posten " + std::to_string(i + 1), 100, 995);
    CAdresse kunde = Customer();
    CPdfDocument pdf;
    ASSERT_EQ(doc.RenderPdf(&kunde, 0, pdf), 1);
    ASSERT_EQ(pdf.PageCount(), 2);
    ASSERT_EQ(pdf.WriteDocument(), 1);
    const std::string& file = pdf.Buffer();
    int pictures = 0;
    for (std::size_t at = file.find("/Subtype /Image"); at != std::string::npos; at = file.find("/Subtype /Image", at + 1))
      ++pictures;
    EXPECT_EQ(pictures, c.pictures);
    const std::string path = OutputPath(std::string("briefpapier-") + c.logo + ".pdf");
    ASSERT_EQ(pdf.SaveToFile(path), 1);
    const std::string text = ExtractText(path);
    const std::size_t first = text.find("Bank: Musterbank");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("Bank: Musterbank", first + 1), std::string::npos) << "footer on the second page";
  }
}

TEST_F(DocumentOutputTest, PdfCellsAreCutToTheirColumn) {
  CRechnung doc = Invoice();
  doc.SeitenRect = {0, 0, 595, 842};
  doc.SpaltenBreite = 5;
  doc.ZeilenHoehe = 12;
  CPdfDocument pdf;
  pdf.SetFont(0, 10);
  // Columns 0 to 11: a cell of 51 points; "Schraube " is 45 wide, with "M" 54.
  doc.DrawCellPdf(pdf, 0, 0, 11, 1, "Schraube M8 verzinkt", 0);
  doc.DrawCellPdf(pdf, 0, 2, 11, 3, "kurz Donaudampfschiff", 16);
  const std::string& content = pdf.CurrentContent();
  EXPECT_NE(content.find("(Schraube ) Tj"), std::string::npos) << content;
  EXPECT_NE(content.find("(kurz) Tj"), std::string::npos) << content;
  EXPECT_NE(content.find("(Donaudam) Tj"), std::string::npos) << content;
  EXPECT_EQ(content.find("verzinkt"), std::string::npos);
}

TEST_F(DocumentOutputTest, FortyLinesOnTheDefaultLetterhead) {
  Set("Briefpapier", "0");
  Set("DruckerRand", "20,50,20,0");
  WriteFile(GetProgramDir() + "musterlogo.gif", Logo(280, 200));  // 67 x 48 points
  CRechnung doc = Invoice();
  for (int i = 0; i < CRechnung::kPosten; ++i)
    AddLine(doc, "Artikel " + std::to_string(i + 1) + (i % 7 == 3 ? " mit einem sehr langen Namen, der nicht in die Spalte passt" : ""),
            100 * (i % 3 + 1), 995 + 250 * i, i % 4 == 0 ? 1 : 2);
  doc.Posten[0].Name = "Müller-Größe „Spezial“ € 1.234,56";
  doc.Porto = 490;
  CAdresse kunde = Customer();
  CPdfDocument pdf;
  ASSERT_EQ(doc.RenderPdf(&kunde, 0, pdf), 1);
  ASSERT_EQ(pdf.WriteDocument(), 1);
  const std::string path = OutputPath("rechnung-40-zeilen.pdf");
  ASSERT_EQ(pdf.SaveToFile(path), 1);
  EXPECT_TRUE(QpdfAccepts(path));
  const std::string text = ExtractText(path);
  EXPECT_NE(text.find("Müller-Größe „Spezial“ € 1.234,56"), std::string::npos);
  EXPECT_EQ(text.find("nicht in die Spalte passt"), std::string::npos);
  const std::string png = OutputPath("rechnung-40-zeilen-seite1");
  const std::string command = "pdftoppm -png -r 80 -f 1 -l 1 -singlefile '" + path + "' '" + png + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(png + ".png"));
}

// One output job reads the settings, the labels and the closing texts once for
// all documents laid out on its target: a change made meanwhile (here through
// another settings object, as another copy of the program would) shows from
// the next job on, never in a part of a document.
TEST_F(DocumentOutputTest, AJobKeepsTheSettingsAndTextsItBeganWith) {
  CRechnung doc = Invoice();
  doc.Schluss = 1;
  AddLine(doc, "Ware", 100, 1000);
  const CAdresse kunde = Customer();
  const std::string before = CEndtextListe().GetText(1);
  auto job = [&](const std::string& name, bool change_between) {
    CPdfDocument pdf;
    pdf.Reset(595, 842);
    CPdfTarget target(doc, pdf);
    EXPECT_EQ(LayOutDocument(doc, kunde, false, target.AddressColumn(), target), 1);
    if (change_between) {
      CRechnungSettings().SetRechnungFeldName(17, "FAKTURA");
      CEndtextListe texts;
      texts.SetText(1, "Neuer Schlusstext");
      EXPECT_EQ(texts.Save(), 1);
    }
    EXPECT_EQ(LayOutDocument(doc, kunde, false, target.AddressColumn(), target), 1);
    EXPECT_EQ(pdf.WriteDocument(), 1);
    const std::string path = OutputPath(name);
    EXPECT_EQ(pdf.SaveToFile(path), 1);
    return ExtractText(path);
  };
  const std::string first = job("ein-auftrag-1.pdf", true);
  std::size_t at = first.find(before);
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(first.find(before, at + 1), std::string::npos) << "the old closing text on both pages";
  EXPECT_EQ(first.find("Neuer Schlusstext"), std::string::npos);
  EXPECT_EQ(first.find("FAKTURA"), std::string::npos);
  const std::string next = job("ein-auftrag-2.pdf", false);
  EXPECT_NE(next.find("Neuer Schlusstext"), std::string::npos);
  EXPECT_NE(next.find("FAKTURA"), std::string::npos);
}

}  // namespace
