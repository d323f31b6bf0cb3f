// The payments view's list, sums and commands.
#include "views/zahlungen/zahlungen_model.h"

#include <algorithm>
#include <cstdio>

#include "core/money.h"
#include "data/kunden_zahlung.h"
#include "data/rechnung.h"
#include "data/zahlart.h"
#include "dialogs/zahlungen/storno.h"
#include "dialogs/zahlungen/zahlung_dialogs.h"
#include "dialogs/zahlungen/zahlung_ports.h"
#include "dialogs/zeitraum/zeitraum_dlg.h"
#include "platform/msgbox_flags.h"
#include "ui/list_ctrl_ex_sort.h"

namespace {

using plat::ui::ColumnAlign;

constexpr char kStornieren[] =
    "<strong>Zahlung stornieren</strong><br>Wollen Sie wirklich eine Stornierung für diese Zahlung einfügen?";

int Ask(const std::string& text) {
  // Cancel is the default button, so pressing Enter by mistake changes nothing.
  return GetZahlungPorts().message(text, plat::kMbOkCancel | plat::kMbIconQuestion | plat::kMbDefButton2);
}

// Changes the paid amount of the document with the record number and saves it;
// false when the save failed (the store has said why). A payment without a
// document has nothing to change.
bool BucheDokument(std::int32_t nummer, std::int64_t delta) {
  CRechnung r;
  // A delta of zero, as after an edit that leaves the amount alone, counts as done and saves
  // nothing.
  if (!r.LoadByNummer(nummer) || delta == 0) return true;
  AddBezahlt(r.Bezahlt, delta);
  return r.Save() != 0;
}

// Saves the edited payment and changes its document's paid amount by the
// difference: both or neither (a document that cannot be saved takes the
// payment back to what it was).
bool SaveWithDocument(CKundenZahlung& z, CKundenZahlung alt) {
  // The payment is saved first, so when that fails the document has not been touched.
  if (!z.Save()) return false;
  // The amount is widened before the subtraction, so the difference is formed in 64 bits. An edit
  // from 50.00 to 75.00 books 2500 cents, one back to 50.00 books -2500.
  if (BucheDokument(z.Nummer, static_cast<std::int64_t>(z.Betrag) - alt.Betrag)) return true;
  // The old values go back into the record z was saved to, so record number and slot mark come
  // from z as it stands after its Save.
  alt.Dnr = z.Dnr;
  alt.slot_mark = z.slot_mark;
  alt.Save();
  return false;
}

}  // namespace

ZahlungenViewPorts DefaultZahlungenViewPorts() {
  ZahlungenViewPorts p;
  p.zeitraum = EditZeitraum;
  p.output = views::DefaultListOutputPorts();
  return p;
}

CZahlungenModel::CZahlungenModel(ZahlungenViewPorts ports) : ports_(std::move(ports)) {
  list_.columns = {{"Datum", ColumnAlign::kLeft, ui::kSortDate},   {"Kunde", ColumnAlign::kLeft, ui::kSortText},
                   {"Rechnung", ColumnAlign::kRight, ui::kSortNumber}, {"Notiz", ColumnAlign::kLeft, ui::kSortText},
                   {"Zahlart", ColumnAlign::kLeft, ui::kSortText},  {"Betrag", ColumnAlign::kRight, ui::kSortNumber}};
  // Refresh does not read the documents again. A payment whose document is not in this map gets an
  // empty Rechnung cell.
  CRechnung r;
  while (r.ReadNext(nullptr, 0)) {
    char name[40];
    // Number 123 of the year 2005 becomes "123/05 ": the year keeps two digits with a leading
    // zero.
    std::snprintf(name, sizeof name, "%d/%02d ", r.Extern, r.Date.GetYear() % 100);
    rechnungen_.emplace(r.Nummer, name);
  }
  views::SetMonthPeriod(CDatum::Today(), von_, bis_);
}

void CZahlungenModel::Refresh() {
  // The footer counts and sums the rows, so they have to be filled first.
  Fill();
  SetFooter();
}

views::ViewRow CZahlungenModel::RowOf(const CKundenZahlung& z) {
  const auto doc = rechnungen_.find(z.Nummer);
  views::ViewRow row;
  // The cells stand in the order of the columns set in the constructor.
  row.cells = {z.Date.Format(),  namen_.GetName(z.Extern), doc == rechnungen_.end() ? "" : doc->second,
               z.GetName(), GetZahlartText(z.Zahlart), FormatCents(z.Betrag)};
  row.image = GetZahlartImage(z.Zahlart);
  // The record number ties the row to its stored payment whatever the sort order; Load and
  // Loeschen find the payment by it.
  row.data = z.Dnr;
  row.amounts[0] = z.Betrag;
  return row;
}

void CZahlungenModel::Fill() {
  list_.rows.clear();
  CKundenZahlung z;
  while (z.ReadNext(nullptr, 0)) {
    // Both ends belong to the period: with 1 to 31 March, a payment of the 31st stays in.
    if (z.Date.IsBefore(von_) || z.Date.IsAfter(bis_)) continue;
    if (filter_ != -1 && z.Zahlart != filter_) continue;
    list_.rows.push_back(RowOf(z));
  }
  // Each fill sorts by column 0, the date, so an order chosen by a click on a heading is lost with
  // the next Refresh.
  list_.Sort(0);
}

std::int64_t CZahlungenModel::Summe() const { return list_.Sum(0); }

void CZahlungenModel::SetFooter() {
  // One text for each column: the count stands under Notiz, the sum under Betrag.
  list_.footer = {"Gesamt:", "", "", std::to_string(list_.rows.size()) + " Zahlung(en)", "",
                  views::FormatCents64(Summe())};
}

bool CZahlungenModel::SetFilter(int filter) {
  if (filter == filter_) return false;
  filter_ = filter;
  Refresh();
  return true;
}

bool CZahlungenModel::Zeitraum(plat::ui::Window* parent) {
  // The dialog works on the model's own dates by reference, so after OK only the list has to be
  // filled again.
  if (ports_.zeitraum(von_, bis_, parent) != 1) return false;
  Refresh();
  return true;
}

void CZahlungenModel::Step(int delta) {
  views::StepMonthPeriod(delta, von_, bis_);
  Refresh();
}

bool CZahlungenModel::Load(int row, CKundenZahlung& z) const {
  if (row < 0 || row >= static_cast<int>(list_.rows.size())) return false;
  // The row supplies just the record number; the payment is read anew, so a command works on the
  // stored values and not on the texts in the list.
  return z.Load(static_cast<int>(list_.rows[static_cast<std::size_t>(row)].data)) && z.Belegt;
}

bool CZahlungenModel::Bearbeiten(int row, plat::ui::Window* parent) {
  CKundenZahlung z;
  if (!Load(row, z)) return false;
  // The dialog edits z in place, so the old state is copied first; SaveWithDocument needs it for
  // the difference and for the way back.
  const CKundenZahlung alt = z;
  if (EditKundenZahlung(z, parent) != 1) return false;
  const bool saved = SaveWithDocument(z, alt);
  // A failed save (the store has said why) shows what is stored.
  if (!saved && !Load(row, z)) return false;
  // The row is replaced where it stands, without sorting or filtering: after a change of date or
  // kind it keeps its place until the next Refresh.
  list_.rows[static_cast<std::size_t>(row)] = RowOf(z);
  SetFooter();
  return saved;
}

bool CZahlungenModel::Loeschen(const std::vector<int>& rows) {
  if (rows.empty()) return false;
  char text[160];
  std::snprintf(text, sizeof text, "<strong>Zahlung(en) löschen</strong><br>Wollen Sie wirklich %d Zahlung(en) löschen?",
                static_cast<int>(rows.size()));
  if (Ask(text) != plat::kIdOk) return false;
  std::vector<std::intptr_t> gone;
  for (int row : rows) {
    CKundenZahlung z;
    // The document is reduced before the payment is deleted, and if that fails this payment is
    // skipped while the others go on. For 50.00, -5000 cents are booked, and +5000 again if the
    // delete fails.
    if (!Load(row, z) || !BucheDokument(z.Nummer, -static_cast<std::int64_t>(z.Betrag))) continue;
    if (z.Delete(-1)) gone.push_back(z.Dnr);
    else BucheDokument(z.Nummer, z.Betrag);  // the payment stays: so does its document's amount
  }
  // The rows go only after the loop because the indices passed in refer to the unchanged list:
  // removing row 2 at once would turn row 5 into row 4.
  std::erase_if(list_.rows, [&](const views::ViewRow& r) { return std::find(gone.begin(), gone.end(), r.data) != gone.end(); });
  SetFooter();
  return !gone.empty();
}

bool CZahlungenModel::Stornieren(int row) {
  CKundenZahlung z;
  if (!Load(row, z) || Ask(kStornieren) != plat::kIdOk) return false;
  CKundenZahlung storno = MakeStorno(z);
  // The cancelling payment is stored before the document changes, so a failure here leaves nothing
  // to take back.
  if (!storno.Append()) return false;
  const bool booked = BucheDokument(z.Nummer, -static_cast<std::int64_t>(z.Betrag));
  if (!booked) storno.Delete(-1);  // no cancellation without its document's amount
  // The new payment shows up only if its date and kind fit the period and filter, so the list is
  // read anew instead of adding a row.
  Refresh();
  return booked;
}

int CZahlungenModel::Ausgabe(views::ListOutput kind) const {
  std::string title = Title();
  if (title.compare(0, 3, "<b>") == 0) title.erase(0, 3);
  return views::RunListOutput(kind, list_.Snapshot(), title, "zahlungen", ports_.output);
}
