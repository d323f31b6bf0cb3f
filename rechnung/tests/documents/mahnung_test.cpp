// Dunning letters on a recorded printer page.
#include <string>

#include "data/settings_rechnung.h"
#include "documents_env.h"
#include "fake_printer.h"
#include "output/mahnung.h"
#include "testsupport/recording_sink.h"

namespace {

class MahnungTest : public DocumentsTest {
 protected:
  void SetUp() override {
    DocumentsTest::SetUp();
    Set("DruckerRand", "0,0,0,0");
    doc = Invoice();
    AddLine(doc, "Ware", 100, 12345, 0);  // 123.45 open, no VAT
    doc.Mahngeb = 300;
  }
  CRechnung doc;
  CAdresse kunde = Customer();
  FakePrinter printer;
};

TEST_F(MahnungTest, ReminderWithAmountsAndDate) {
  CRechnungSettings().SetMahnText(0, "<ANREDE>,\nbitte zahlen Sie bis <FRIST>.");
  ASSERT_EQ(PrintMahnungOn(doc, kunde, 0, nullptr, printer, true), 1);
  EXPECT_EQ(printer.job, "Mahnung");
  EXPECT_EQ(printer.pages, 1);
  EXPECT_EQ(printer.ended, 1);
  const RecordingCanvas& dc = printer.canvas;
  EXPECT_EQ(dc.Find("Zahlungserinnerung").rect.top, 11 * 120);
  const CanvasCall date = dc.Find("15.12.2026");  // the level's date is not set: today
  EXPECT_EQ(date.rect.top, 9 * 120);
  EXPECT_TRUE(date.flags & plat::ui::kTextRight);
  const CanvasCall text = dc.Find("Sehr geehrter Herr Beispiel,\nbitte zahlen Sie bis 29.12.2026.");
  EXPECT_EQ(text.rect.top, 14 * 120);
  // The text measures two lines of 100 units: t = 2, the values in row t + 18.
  for (const char* value : {"7/05", "25.12.2005", "123.45 EUR", "3.00 EUR", "126.45 EUR"})
    EXPECT_EQ(dc.Find(value).rect.top, 20 * 120) << value;
  EXPECT_EQ(dc.Find("Mahngebühren").rect.top, 18 * 120);
  EXPECT_EQ(dc.calls.back().kind, "restore");
}

TEST_F(MahnungTest, GivenJobTextAndLevelDate) {
  doc.mahnung[2] = CDatum(3, 1, 2027);
  const std::string text = "Frist <FRIST>";
  for (int i = 0; i < 3; ++i) ASSERT_EQ(PrintMahnungOn(doc, kunde, 2, &text, printer, false), 1);
  EXPECT_EQ(printer.pages, 3);
  EXPECT_EQ(printer.ended, 0);  // the caller ends its job
  EXPECT_EQ(printer.PagesWith("2.Mahnung"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(printer.canvas.Find("03.01.2027").kind, "text");
  EXPECT_EQ(printer.canvas.Find("Frist 17.01.2027").kind, "text");
}

TEST_F(MahnungTest, LevelKeptInRangeAndFailedPage) {
  PrintMahnungOn(doc, kunde, 9, nullptr, printer, true);
  EXPECT_EQ(printer.canvas.Find("Letzte Mahnung").kind, "text");
  FakePrinter refused;
  refused.fail_page = 0;
  EXPECT_EQ(PrintMahnungOn(doc, kunde, 0, nullptr, refused, false), 0);
}

// A document whose sums do not fit has no open amount to dun: its letter is
// refused with the message printing the document gives, and no page is begun.
TEST_F(MahnungTest, SumsThatDoNotFitAreRefused) {
  testsupport::RecordingSink messages;
  AddLine(doc, "Teuer", 100, 2000000000);
  AddLine(doc, "Teuer", 100, 2000000000);
  for (bool own_job : {true, false}) EXPECT_EQ(PrintMahnungOn(doc, kunde, 0, nullptr, printer, own_job), 0);
  EXPECT_EQ(printer.pages, 0);
  EXPECT_EQ(printer.job, "");
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0], "Summe zu gro\xC3\x9F\n\n"
                               "Die Summen des Dokuments 7/05 sind zu gro\xC3\x9F f\xC3\xBCr das Programm. "
                               "Das Dokument wird nicht gedruckt.");
}

TEST_F(MahnungTest, AddressRight) {
  Set("AdresseRechts", "1");
  PrintMahnungOn(doc, kunde, 0, nullptr, printer, true);
  // 95 mm from the right edge at 600 dpi: 4200 - 95 x 600 / 25 = 1920, column 38.
  EXPECT_EQ(printer.canvas.Find("Karl Beispiel").rect.left, 38 * 50 + 25);
  EXPECT_EQ(printer.canvas.Find("Zahlungserinnerung").rect.left, 25);
}

}  // namespace
