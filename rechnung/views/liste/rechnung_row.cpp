// The shared document row, its loading and deleting, of the document list views.
#include "views/liste/rechnung_row.h"

#include <algorithm>
#include <cstdio>

#include "data/kunden_namen_liste.h"
#include "data/rechnung.h"
#include "platform/msgbox_flags.h"
#include "ui/list_ctrl_ex_sort.h"

namespace views {

// The order here is shared by the samples, the cells of RechnungRow and the sum row; a new or
// moved column must change in all four.
std::vector<ViewColumn> RechnungColumns() {
  using plat::ui::ColumnAlign;
  return {{"Datum", ColumnAlign::kLeft, ui::kSortDate},     {"Nummer", ColumnAlign::kRight, ui::kSortNumber},
          {"Rechnung", ColumnAlign::kLeft, ui::kSortText},  {"Kunde", ColumnAlign::kLeft, ui::kSortText},
          {"MwSt.", ColumnAlign::kRight, ui::kSortNumber},  {"Brutto", ColumnAlign::kRight, ui::kSortNumber},
          {"Offen", ColumnAlign::kRight, ui::kSortNumber}};
}

std::vector<std::string> RechnungColumnSamples() {
  return {"00.00.0000", "000000/00", "a", "XXXXXXXXXXXXXXX XXXXXXXXXX", "000000.00 EUR", "000000.00 EUR",
          "000000.00 EUR"};
}

ViewRow RechnungRow(CRechnung& r, CKundenNamenListe& namen) {
  std::int32_t netto = 0, rabatt = 0, mwst1 = 0, mwst2 = 0, brutto = 0;
  r.ComputeTotals(netto, rabatt, mwst1, mwst2, brutto);
  ViewRow row;
  RowAmounts& b = row.amounts;
  // One operand is widened before the addition, so two large 32-bit VAT amounts cannot overflow.
  b[kMwst] = static_cast<std::int64_t>(mwst1) + mwst2;
  b[kBrutto] = brutto;
  // An overpaid document counts as 0, so it does not lower the sum of the open amounts: gross
  // 10000 with 12000 paid gives 0, not -2000.
  b[kOffen] = std::max<std::int64_t>(0, b[kBrutto] - r.Bezahlt);
  row.cells = {r.Date.Format(),
               BelegNummer(r),
               r.GetBeschreibung(),
               namen.GetName(r.iKundennummer),
               FormatCents64(b[kMwst]),
               FormatCents64(b[kBrutto]),
               (b[kOffen] > 0 ? "<red>" : "") + FormatCents64(b[kOffen])};
  // The data is Nummer, not the number shown in the cells, which comes from Extern. Loading and
  // deleting find the document by it.
  row.data = r.Nummer;
  return row;
}

// The sums come from the rows' amounts, not from the formatted cells. The empty texts keep each
// sum under its own column.
std::vector<std::string> RechnungFooter(const ViewList& list) {
  return {"Gesamt:",
          "",
          std::to_string(list.rows.size()) + " Rechnung(en)",
          "",
          FormatCents64(list.Sum(kMwst)),
          FormatCents64(list.Sum(kBrutto)),
          FormatCents64(list.Sum(kOffen))};
}

std::string BelegNummer(const CRechnung& r) {
  char text[32];
  // Two digits keep the leading zero of the year: 1234 from 2005 gives "1234/05".
  std::snprintf(text, sizeof text, "%d/%02d", r.Extern, r.Date.GetYear() % 100);
  return text;
}

bool LoadRechnungOfRow(const ViewList& list, int row, CRechnung& r) {
  // The range is checked before indexing, so a view may pass -1 for an empty selection.
  if (row < 0 || row >= static_cast<int>(list.rows.size())) return false;
  // The document is read anew, as a row can outlast it; a record that loads but is no longer
  // Belegt is refused too.
  return r.LoadByNummer(static_cast<std::int32_t>(list.rows[static_cast<std::size_t>(row)].data)) && r.Belegt;
}

bool DeleteRechnungRows(ViewList& list, const std::vector<int>& rows,
                        const std::function<int(const std::string& text, unsigned flags)>& message) {
  // With nothing selected no question is asked.
  if (rows.empty()) return false;
  char text[160];
  std::snprintf(text, sizeof text,
                "<strong>Rechnungen löschen</strong><br><br>Wollen Sie wirklich %d Rechnung(en) löschen?",
                static_cast<int>(rows.size()));
  if (message(text, plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2) != plat::kIdOk) return false;
  // Deleted numbers are collected first and the rows removed after the loop, because erasing
  // inside it would shift the indices still waiting in rows.
  std::vector<std::intptr_t> gone;
  for (int row : rows) {
    CRechnung r;
    // A document that cannot be loaded or deleted keeps its row and does not stop the rest: if one
    // of three fails, two rows go and the result is true.
    if (LoadRechnungOfRow(list, row, r) && r.Delete(-1)) gone.push_back(r.Nummer);
  }
  std::erase_if(list.rows, [&](const ViewRow& v) { return std::find(gone.begin(), gone.end(), v.data) != gone.end(); });
  return !gone.empty();
}

}  // namespace views
