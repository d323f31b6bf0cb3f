// Saving and mailing a document as PDF from the address view: the real PDF file
// (checked by qpdf), the folder made when missing, a failed write that is
// reported with its path and sends nothing, and the letters a PDF lacks named
// first.
#include <cstdlib>
#include <fstream>

#include "address_env.h"
#include "testsupport/recording_sink.h"
#include "views/adressen/adress_ids.h"
#include "views/adressen/adress_view_model.h"

namespace {

class PdfCommandsTest : public AddressTest {
 protected:
  std::int32_t Dokument() {
    CAdresse k = Kunde("1", "Kunde Köhler");
    k.kontakt[4] = "koehler@example.com";
    EXPECT_EQ(k.Append(), 1);
    return AddDokument(k.Nummer, 1, 11900);
  }
  static bool QpdfAccepts(const std::string& path) {
    return std::system(("qpdf --check '" + path + "' > /dev/null 2>&1").c_str()) == 0;
  }
  static std::string PdfFolder() { return GetProgramDir() + "pdf/"; }
};

TEST_F(PdfCommandsTest, MailWritesTheFileIntoANewFolderAndMailsIt) {
  const std::int32_t d = Dokument();
  CAdressViewModel m;
  m.Start();
  m.Run(ID_PDF_MAIL, {d});
  ASSERT_EQ(mails.size(), 1U);
  EXPECT_EQ(mails[0].file, PdfFolder() + "RN000126.pdf");
  EXPECT_EQ(mails[0].subject, "Rechnung 1/26");
  EXPECT_EQ(mails[0].address, "koehler@example.com");
  EXPECT_EQ(mails[0].name, "Kunde Köhler");
  EXPECT_EQ(mails[0].text.find("<ANREDE>"), std::string::npos);
  EXPECT_TRUE(QpdfAccepts(mails[0].file));
  EXPECT_TRUE(messages.empty());
}

// An older file that cannot be replaced is never mailed in place of the new one.
TEST_F(PdfCommandsTest, FailedWriteIsReportedWithThePathAndSendsNoMail) {
  const std::int32_t d = Dokument();
  const std::string blocked = PdfFolder() + "RN000126.pdf";
  std::filesystem::create_directories(blocked);
  std::ofstream(blocked + "/alt.pdf") << "alt";
  CAdressViewModel m;
  m.Start();
  m.Run(ID_PDF_MAIL, {d});
  EXPECT_TRUE(mails.empty());
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_NE(messages[0].find(blocked), std::string::npos);
  // Saving to that path fails the same way, without the success message.
  save_answer = blocked;
  m.Run(ID_PDF_SPEICHERN, {d});
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_NE(messages[1].find(blocked), std::string::npos);
  EXPECT_EQ(messages[1].find("PDF wurde erstellt"), std::string::npos);
}

TEST_F(PdfCommandsTest, SaveOffersTheNameInThePdfFolderAndReportsSuccess) {
  const std::int32_t d = Dokument();
  CAdressViewModel m;
  m.Start();
  m.Run(ID_PDF_SPEICHERN, {d});  // cancelled in the dialog
  EXPECT_EQ(save_folder, PdfFolder());
  EXPECT_EQ(save_name, "RN000126.pdf");
  EXPECT_TRUE(messages.empty());
  save_answer = GetProgramDir() + "ausgabe.pdf";
  m.Run(ID_PDF_SPEICHERN, {d});
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_EQ(messages[0], "<strong>PDF wurde erstellt</strong><br>Die Rechnung wurde erfolgreich als PDF-Dokument "
                         "gespeichert.\n" + save_answer);
  EXPECT_EQ(flag_log[0], plat::kMbOk | plat::kMbIconInformation);
  EXPECT_TRUE(QpdfAccepts(save_answer));
}

// A document stored with sums that do not fit (100.00 x 999999.00 EUR, by an
// older version) is refused by printing, saving and mailing as PDF with the
// message "Summe zu groß": no printer, no file dialog, no file, no mail.
TEST_F(PdfCommandsTest, EveryOutputOfADocumentWhoseSumsDoNotFitSaysSo) {
  const std::int32_t kunde = AddKunde("3", "Kunde Gro\xC3\x9F");
  CRechnung r = testenv::NetDokument(kunde, 7, CDatum(1, 12, 2026), 99999900, 0);
  r.Posten[0].Anzahl = 10000;
  ASSERT_EQ(r.Append(), 1);
  testsupport::RecordingSink standard;
  GetAdressPorts().print = [](CRechnung& d, int lieferschein) { return d.Print(nullptr, lieferschein); };
  save_answer = GetProgramDir() + "gross.pdf";
  CAdressViewModel m;
  m.Start();
  for (int command : {ID_RECHNUNG_DRUCKEN, ID_PDF_SPEICHERN, ID_PDF_MAIL}) m.Run(command, {r.Nummer});
  ASSERT_EQ(standard.texts.size(), 3U);
  for (const std::string& text : standard.texts) EXPECT_EQ(text.rfind("Summe zu gro\xC3\x9F\n\n", 0), 0U) << text;
  EXPECT_NE(standard.texts[0].find("7/26"), std::string::npos);
  EXPECT_TRUE(save_folder.empty());
  EXPECT_TRUE(mails.empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(std::filesystem::exists(save_answer));
  EXPECT_FALSE(std::filesystem::exists(PdfFolder() + "RN000726.pdf"));
}

// The record files are Windows-1252, so a stored customer never brings back
// letters such as "č" or "Ł": they reach the PDF only with a customer in memory,
// which is where the commands hand theirs over. Saving and mailing then name the
// letters in the standard message box before message 288 and before the mail is
// handed over, and make the PDF all the same.
TEST_F(PdfCommandsTest, LettersThePdfLacksAreNamedBeforeTheFileIsReportedOrMailed) {
  CAdresse kunde = Kunde("2", "Jana Kova\xC4\x8D");
  kunde.Stadt = "90-001 \xC5\x81\xC3\xB3""d\xC5\xBA";  // the o acute is in 1252
  kunde.kontakt[4] = "kovac@example.com";
  ASSERT_EQ(kunde.Append(), 1);
  CAdresse stored;
  ASSERT_TRUE(stored.LoadByNummer(kunde.Nummer));
  EXPECT_EQ(stored.GetName(), "Jana Kova?");
  CRechnung r;
  ASSERT_TRUE(r.LoadByNummer(AddDokument(kunde.Nummer, 1, 11900)));

  testsupport::RecordingSink standard;
  std::vector<std::size_t> warned;  // standard messages shown by the time each port was reached
  AdressPorts& ports = GetAdressPorts();
  ports.message = [&](const std::string& text, unsigned flags) {
    warned.push_back(standard.texts.size());
    return Answer(text, flags);
  };
  ports.mail_pdf = [&, mail = ports.mail_pdf](const std::string& name, const std::string& address,
                                              const std::string& subject, const std::string& text,
                                              const std::string& file) {
    warned.push_back(standard.texts.size());
    return mail(name, address, subject, text, file);
  };
  const std::string warning =
      "Einige Zeichen kann das PDF nicht darstellen; sie erscheinen als \"?\": \xC4\x8D\xC5\x81\xC5\xBA";
  save_answer = GetProgramDir() + "kovac.pdf";
  CAdressViewModel m;
  m.SavePdf(r, kunde);
  ASSERT_EQ(standard.texts, std::vector<std::string>{warning});
  EXPECT_EQ(standard.last_flags, plat::kMbOk | plat::kMbIconWarning);
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_EQ(messages[0].rfind("<strong>PDF wurde erstellt</strong>", 0), 0U);
  EXPECT_EQ(warned, std::vector<std::size_t>{1});
  EXPECT_TRUE(QpdfAccepts(save_answer));

  m.MailPdf(r, kunde);
  ASSERT_EQ(standard.texts.size(), 2U);
  EXPECT_EQ(standard.texts[1], warning);
  ASSERT_EQ(mails.size(), 1U);
  EXPECT_EQ(warned, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(mails[0].name, "Jana Kova\xC4\x8D");
  EXPECT_TRUE(QpdfAccepts(mails[0].file));
}

}  // namespace
