// Printing a document: the job with its name and copies, the printer grid and
// the shared layout; the job started here is always ended.
#include "output/document_print.h"

#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "output/doc_printer.h"
#include "output/document_layout.h"
#include "output/document_totals.h"
#include "output/pdf_document.h"
#include "output/pdf_target.h"
#include "output/picture_loader.h"
#include "output/printer_target.h"
#include "platform/msgbox_flags.h"
#include "res/strings.h"
#include "ui/desktop_message_box.h"
#include "ui/print_job.h"

namespace {

// The document type decides first; the delivery note flag only matters for the remaining types.
const char* JobName(const CRechnung& r, bool lieferschein) {
  if (r.Typ == CRechnung::kGutschrift) return "Gutschrift";
  if (r.Typ == CRechnung::kAngebot) return "Angebot";
  return lieferschein ? "Lieferschein" : "Rechnung";
}

}  // namespace

// The result may point into loaded, which must therefore live as long as the result is used. It is
// cleared after a failed load so that the user's OK really continues with an empty address.
const CAdresse* DocumentCustomer(const CRechnung& r, const CAdresse* given, CAdresse& loaded) {
  if (given) return given;
  if (loaded.LoadByNummer(r.iKundennummer)) return &loaded;
  if (HtmlMessageBoxId(IDS_ADRESSE_FEHLT, plat::kMbOkCancel | plat::kMbIconQuestion) != plat::kIdOk) return nullptr;
  loaded.Clear();
  return &loaded;
}

int PrintDocument(CRechnung& r, const CAdresse& kunde, bool lieferschein, CDocPrinter& printer) {
  CRechnungSummen sums;
  // Checked before BeginDoc, so a refused document starts no job. Delivery notes print no sums and
  // skip the check.
  if (!lieferschein && !DocumentTotals(r, sums, "gedruckt")) return 0;
  printer.SetCopies(CRechnungSettings().Get(settings::kRechnungExemplare));
  if (!printer.BeginDoc(JobName(r, lieferschein), 0)) return 0;
  if (!printer.NewPage()) return 0;  // the job has abandoned its document
  printer.Canvas().Save();
  CPrinterTarget target(r, printer);
  const int column = target.AddressColumn();
  if (!LayOutDocument(r, kunde, lieferschein, column, target)) return 0;
  target.Dc().Restore();
  return printer.EndDoc() ? 1 : 0;
}

int CRechnung::Print(const CAdresse* kunde, int lieferschein) {
  CAdresse loaded;
  const CAdresse* customer = DocumentCustomer(*this, kunde, loaded);
  if (!customer) return 0;
  // Created only after the customer is settled, so declining the question starts no job; it is
  // declared before the printer that refers to it.
  ui::CPrintJob job;
  CJobPrinter printer(job);
  return PrintDocument(*this, *customer, lieferschein != 0, printer);
}

int CRechnung::RenderPdf(const CAdresse* kunde, int lieferschein, CPdfDocument& pdf) {
  pdf.Reset(595, 842);
  pdf.SetPictureLoader(LoadPdfPicture);
  CRechnungSummen sums;
  // Comes before the customer lookup, so a document refused for its sums does not also raise the
  // question about a missing address. The writer has already been reset by then.
  if (!lieferschein && !DocumentTotals(*this, sums, "als PDF ausgegeben")) return 0;
  CAdresse loaded;
  const CAdresse* customer = DocumentCustomer(*this, kunde, loaded);
  if (!customer) return 0;
  CPdfTarget target(*this, pdf);
  LayOutDocument(*this, *customer, lieferschein != 0, target.AddressColumn(), target);
  return 1;
}
