// The invoice journal's list, sums and commands.
#include "views/journal/journal_model.h"

#include <algorithm>

#include "data/rechnung.h"
#include "data/tables.h"

namespace {

constexpr const char* kFilterNames[] = {"Alle Rechnungen", "Offene Rechnungen", "Bezahlte Rechnungen"};

}  // namespace

CJournalModel::CJournalModel(JournalViewPorts ports) : ports_(std::move(ports)), namen_(AktuelleKundenNamen()) {
  list_.columns = views::RechnungColumns();
  views::SetMonthPeriod(CDatum::Today(), von_, bis_);
}

std::string CJournalModel::Title() const { return PeriodTitle(kFilterNames[filter_], von_, bis_); }

void CJournalModel::Refresh() {
  Fill();
  SetFooter();
}

bool CJournalModel::Passes(CRechnung& r) {
  if (r.Typ == CRechnung::kAngebot || r.Date.IsBefore(von_) || r.Date.IsAfter(bis_)) return false;
  if (filter_ == kOffene) return r.GetOffen() > 0;
  if (filter_ == kBezahlte) return r.GetOffen() == 0;
  return true;
}

views::ViewRow CJournalModel::RowOf(CRechnung& r) {
  views::RechnungBetraege b;
  views::ViewRow row = views::RechnungRow(r, *namen_, b, cells_);
  betraege_.Set(row.data, b);
  return row;
}

// Room for a row per slot of the file: no copies as the rows grow, and what
// stays unused of a large block is never touched.
void CJournalModel::Fill() {
  list_.rows.clear();
  betraege_.Clear();
  const auto slots = static_cast<std::size_t>(std::max(g_RechnungDatei.GetRecordCount(), 0));
  list_.rows.reserve(slots);
  betraege_.Reserve(slots);
  const auto restart = [this] {
    list_.rows.clear();
    betraege_.Clear();
  };
  GetBelegIndex().ForEachInPeriod(
      von_, bis_, [this](CRechnung& r) {
        if (Passes(r)) list_.rows.push_back(RowOf(r));
      },
      restart);
}

std::int64_t CJournalModel::Sum(std::int64_t views::RechnungBetraege::*field) const {
  std::int64_t sum = 0;
  for (const views::ViewRow& r : list_.rows) sum += betraege_.At(r.data).*field;
  return sum;
}

std::int64_t CJournalModel::SumMwst() const { return Sum(&views::RechnungBetraege::mwst); }
std::int64_t CJournalModel::SumBrutto() const { return Sum(&views::RechnungBetraege::brutto); }
std::int64_t CJournalModel::SumOffen() const { return Sum(&views::RechnungBetraege::offen); }

void CJournalModel::SetFooter() {
  views::RechnungBetraege sum;
  for (const views::ViewRow& r : list_.rows) {
    const views::RechnungBetraege& b = betraege_.At(r.data);
    sum.mwst += b.mwst;
    sum.brutto += b.brutto;
    sum.offen += b.offen;
  }
  list_.footer = {"Gesamt:",
                  "",
                  std::to_string(list_.rows.size()) + " Rechnung(en)",
                  "",
                  views::FormatCents64(sum.mwst),
                  views::FormatCents64(sum.brutto),
                  views::FormatCents64(sum.offen)};
}

bool CJournalModel::SetFilter(int filter) {
  if (filter == filter_ || filter < kAlle || filter > kBezahlte) return false;
  filter_ = filter;
  Refresh();
  return true;
}

bool CJournalModel::Zeitraum(plat::ui::Window* parent) {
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
  if (!Load(row, r) || ports_.edit_document(r, parent) != 1 || !r.Save()) return false;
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
  if (title.compare(0, 3, "<b>") == 0) title.erase(0, 3);
  return views::RunListOutput(kind, list_.Snapshot(), title, "journal", ports_.output);
}
