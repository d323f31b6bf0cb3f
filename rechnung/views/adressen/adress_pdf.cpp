// Saving a document as PDF and mailing it as PDF from the address view. Both
// report a PDF that could not be built or written with the path it was meant
// for; the mail goes out only with the file just written. Letters that the
// PDF's fonts lack are named before the file is reported or mailed.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "output/pdf_document.h"
#include "output/pdf_letters.h"
#include "platform/msgbox_flags.h"
#include "views/adressen/adress_ports.h"
#include "views/adressen/adress_strings.h"
#include "views/adressen/adress_view_model.h"

namespace {

void ReportPdfFailure(const std::string& path) {
  AdressMessage("<strong>PDF-Dokument nicht erstellt</strong><br>Das PDF-Dokument \"" + path +
                    "\" konnte nicht erstellt oder geschrieben werden. Bitte prüfen Sie, ob der Ordner beschreibbar "
                    "ist und genug Platz bietet.",
                plat::kMbOk | plat::kMbIconError);
}

// The document rendered and built; false when rendering failed (it reported
// why) or the file could not be built (reported here with the path).
bool BuildPdf(CRechnung& r, const CAdresse& kunde, CPdfDocument& pdf, const std::string& path) {
  if (!r.RenderPdf(&kunde, 0, pdf)) return false;
  if (pdf.WriteDocument()) return true;
  ReportPdfFailure(path);
  return false;
}

bool WritePdf(const CPdfDocument& pdf, const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (pdf.SaveToFile(path)) return true;
  ReportPdfFailure(path);
  return false;
}

}  // namespace

void CAdressViewModel::SavePdf(CRechnung& r, const CAdresse& kunde) {
  std::string name = PdfFileName(r);
  const std::string folder = GetPdfPath("");
  CPdfDocument pdf;
  if (!BuildPdf(r, kunde, pdf, folder + name)) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string path;
  if (!GetAdressPorts().save_file("PDF-Datei|*.pdf||", folder, ".pdf", name, path)) return;
  if (!WritePdf(pdf, path)) return;
  WarnLettersPdfLacks(pdf);
  AdressMessage(AdressString(288) + "\n" + path, plat::kMbOk | plat::kMbIconInformation);
}

void CAdressViewModel::MailPdf(CRechnung& r, const CAdresse& kunde) {
  const std::string path = GetPdfPath(PdfFileName(r));
  CPdfDocument pdf;
  if (!BuildPdf(r, kunde, pdf, path) || !WritePdf(pdf, path)) return;
  WarnLettersPdfLacks(pdf);
  char subject[48];
  std::snprintf(subject, sizeof subject, "Rechnung %d/%02d", r.Extern, r.Date.GetYear() % 100);
  std::string text = CRechnungSettings().GetPdfMailText();
  r.ReplaceTextVariables(text, kunde, CDatum::Today());
  GetAdressPorts().mail_pdf(kunde.GetName(), kunde.GetKontakt(4), subject, text, path);
}
