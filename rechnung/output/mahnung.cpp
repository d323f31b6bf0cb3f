// The dunning letter: letterhead, sender and address as on the invoice, date,
// title, the level's text with its variables filled in and the table of the
// open amount and fees.
#include "output/mahnung.h"

#include <algorithm>

#include "core/money.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "output/briefpapier.h"
#include "output/document_layout.h"
#include "output/document_number.h"
#include "output/document_totals.h"
#include "output/printer_target.h"
#include "res/strings.h"
#include "ui/print_job.h"

namespace {

constexpr int kCenter = 1;
constexpr int kRight = 2;
constexpr int kWrap = 16;

// Height of the text in the large font, word-wrapped to the page area's width.
int LetterTextRows(CPrinterTarget& t, const CRechnung& r, const std::string& text) {
  t.SelectFont(DocFont::kLarge);
  plat::ui::Rect box = r.SeitenRect;
  const int h = t.Dc().DrawText(text, box, plat::ui::kTextCalcRect | plat::ui::kTextWordBreak | plat::ui::kTextNoPrefix);
  return h / r.ZeilenHoehe + 1;
}

void DrawTable(CPrinterTarget& t, CRechnung& r, int top, int cols) {
  const int w = cols / 5;
  t.SelectFont(DocFont::kNormal);
  t.Cell(0, top + 1, cols, top + 1, "<line>", 0);
  t.Cell(0, top + 3, cols, top + 3, "<line>", 0);
  const std::int32_t offen = r.GetOffen();
  // Document number and date, then the amounts, which are drawn whole.
  constexpr int kFirstAmount = 2;
  const std::string values[] = {DocumentNumberText(r), r.Date.Format(), FormatCents(offen), FormatCents(r.Mahngeb),
                                FormatCents(std::int64_t{r.Mahngeb} + offen)};
  for (int k = 0; k < 5; ++k) {
    t.Cell(k * w, top, (k + 1) * w, top + 1, RechnungString(IDS_MAHNUNG_TABELLE + k), kCenter);
    if (k < kFirstAmount)
      t.Cell(k * w, top + 2, (k + 1) * w, top + 3, values[k], kCenter);
    else
      t.FigureCell(k * w, top + 2, (k + 1) * w, top + 3, values[k], kCenter);
  }
}

void DrawLetter(CPrinterTarget& t, CRechnung& r, const CAdresse& kunde, int stufe, const std::string* given) {
  const CRechnungSettings& s = t.Sources().Settings();
  const int n = DocumentLetterhead(r, s);
  CBriefpapier b;
  if (n >= 0) b.Load(n, s);
  const int cols = r.SeitenRect.Width() / r.SpaltenBreite;
  const int rows = r.SeitenRect.Height() / r.ZeilenHoehe;
  t.Letterhead(n);
  DrawSenderAndAddress(t, n >= 0 ? &b : nullptr, kunde, t.AddressColumn(), cols, s);
  CDatum datum = r.GetMahnungDate(stufe);
  if (datum.GetDay() < 1) datum = CDatum::Today();
  t.SelectFont(DocFont::kLarge);
  t.Cell(0, 9, cols, 10, datum.Format(), kRight);
  t.Cell(0, 11, cols, 12, RechnungString(IDS_MAHNSTUFE_FIRST + stufe), 0);
  std::string text = given ? *given : s.GetMahnText(stufe);
  r.ReplaceTextVariables(text, kunde, datum);
  const int text_rows = LetterTextRows(t, r, text);
  t.Cell(0, 14, cols, rows, text, kWrap);
  DrawTable(t, r, text_rows + 16, cols);
}

}  // namespace

int PrintMahnungOn(CRechnung& r, const CAdresse& kunde, int stufe, const std::string* text, CDocPrinter& printer,
                   bool own_job) {
  // The open amount comes from the totals: a document whose sums do not fit is refused as its printout is.
  CRechnungSummen sums;
  if (!DocumentTotals(r, sums, "gedruckt")) return 0;
  if (own_job && !printer.BeginDoc("Mahnung", 0)) return 0;
  if (!printer.NewPage()) return 0;  // the job has abandoned its document
  printer.Canvas().Save();
  CPrinterTarget target(r, printer);
  DrawLetter(target, r, kunde, std::clamp(stufe, 0, 4), text);
  target.Dc().Restore();
  if (own_job) printer.EndDoc();
  return 1;
}

int CRechnung::PrintMahnung(const CAdresse& kunde, int stufe, const std::string* text, ui::CPrintJob* job) {
  if (job) {
    CJobPrinter printer(*job);
    return PrintMahnungOn(*this, kunde, stufe, text, printer, false);
  }
  ui::CPrintJob own;
  CJobPrinter printer(own);
  return PrintMahnungOn(*this, kunde, stufe, text, printer, true);
}
