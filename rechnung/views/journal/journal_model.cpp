// The invoice journal's list, sums and commands.
#include "views/journal/journal_model.h"

#include "data/rechnung.h"
#include "views/liste/beleg_rows.h"

namespace {

// Indexed by filter_, so the order must match the Filter enum: 1 is kOffene and gives "Offene
// Rechnungen".
constexpr const char* kFilterNames[] = {"Alle Rechnungen", "Offene Rechnungen", "Bezahlte Rechnungen"};

}  // namespace

// Sets columns and period but loads no rows; the list stays empty until Refresh.
CJournalModel::CJournalModel(JournalViewPorts ports) : ports_(std::move(ports)), namen_(AktuelleKundenNamen()) {
  list_.columns = views::RechnungColumns();
  views::SetMonthPeriod(CDatum::Today(), von_, bis_);
}

std::string CJournalModel::Title() const { return PeriodTitle(kFilterNames[filter_], von_, bis_); }

// The footer is built from the rows, so Fill has to come first.
void CJournalModel::Refresh() {
  Fill();
  SetFooter();
}

// Offers never pass, and both end dates belong to the period. An open amount of 500 counts as open
// and 0 as paid, while a negative one shows only under kAlle.
bool CJournalModel::Passes(CRechnung& r) {
  if (r.Typ == CRechnung::kAngebot || r.Date.IsBefore(von_) || r.Date.IsAfter(bis_)) return false;
  if (filter_ == kOffene) return r.GetOffen() > 0;
  if (filter_ == kBezahlte) return r.GetOffen() == 0;
  return true;
}

void CJournalModel::Fill() {
  list_.rows = views::RowsInPeriod(von_, bis_, [this](CRechnung& r) -> std::optional<views::ViewRow> {
    if (!Passes(r)) return std::nullopt;
    return RowOf(r);
  });
}

bool CJournalModel::SetFilter(int filter) {
  // The range test also protects the index into kFilterNames.
  if (filter == filter_ || filter < kAlle || filter > kBezahlte) return false;
  filter_ = filter;
  Refresh();
  return true;
}

bool CJournalModel::Zeitraum(plat::ui::Window* parent) {
  // The dialog works directly on von_ and bis_; only a result of 1 reloads the list.
  if (ports_.zeitraum(von_, bis_, parent) != 1) return false;
  Refresh();
  return true;
}

void CJournalModel::Step(int delta) {
  views::StepMonthPeriod(delta, von_, bis_);
  Refresh();
}

bool CJournalModel::Load(int row, CRechnung& r) const { return views::LoadRechnungOfRow(list_, row, r); }

bool CJournalModel::Bearbeiten(int row, plat::ui::Window* parent) {
  CRechnung r;
  // The order matters: the row is replaced only after loading, editing and saving have succeeded,
  // so the list shows stored data, and row is used as an index only after Load accepted it.
  if (!Load(row, r) || ports_.edit_document(r, parent) != 1 || !r.Save()) return false;
  // The row keeps its place and is not tested against filter and period again until the next
  // Refresh.
  list_.rows[static_cast<std::size_t>(row)] = RowOf(r);
  SetFooter();
  return true;
}

bool CJournalModel::Loeschen(const std::vector<int>& rows) {
  if (!views::DeleteRechnungRows(list_, rows, ports_.message)) return false;
  SetFooter();
  return true;
}

bool CJournalModel::Bezahlen(int row, plat::ui::Window* parent) {
  CRechnung r;
  // There is no Save here, because the pay port stores both payment and document itself.
  if (!Load(row, r) || ports_.pay(r, parent) != 1) return false;
  list_.rows[static_cast<std::size_t>(row)] = RowOf(r);
  SetFooter();
  return true;
}

bool CJournalModel::KundeAnzeigen(int row) {
  CRechnung r;
  if (!Load(row, r)) return false;
  ports_.show_customer(r.iKundennummer, kModule);
  return true;
}

int CJournalModel::Ausgabe(views::ListOutput kind) const {
  std::string title = Title();
  // The output gets the title without the leading bold tag: "<b>Alle" becomes "Alle".
  if (title.compare(0, 3, "<b>") == 0) title.erase(0, 3);
  return views::RunListOutput(kind, list_.Snapshot(), title, "journal", ports_.output);
}
