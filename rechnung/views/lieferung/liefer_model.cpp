// The delivery view's lists, sums and commands.
#include "views/lieferung/liefer_model.h"

#include <charconv>

#include "data/adresse.h"
#include "data/lieferung.h"
#include "platform/msgbox_flags.h"
#include "ui/list_ctrl_ex_sort.h"
#include "ui/markup_list_cells.h"
#include "views/lieferung/karten_zaehlung.h"

namespace {

using plat::ui::ColumnAlign;

// The whole cards a cell shows ("<red>3 Karten" gives 3).
std::int64_t ShownCards(std::string_view cell) {
  // The markup has to go first, because from_chars needs the digits at the very start. It stops at
  // the blank before "Karten"; a text without a leading number leaves 0.
  const std::string_view text = ui::DisplayTextViewOf(cell);
  std::int64_t cards = 0;
  std::from_chars(text.data(), text.data() + text.size(), cards);
  return cards;
}

std::string CardsText(std::int64_t cards) { return std::to_string(cards) + " Karten"; }

}  // namespace

CLieferModel::CLieferModel(LieferViewPorts ports) : ports_(std::move(ports)) {
  bis_ = CDatum::Today();
  von_ = bis_;
  // The day goes to 1 before the month is taken off, so that no day is asked of a month too short
  // for it: 31 March becomes 1 March and then 1 February.
  von_.ClampDay(1);
  von_.Subtract(0, 1, 0);
  von_.ClampDay(1);
}

std::string CLieferModel::Title() const {
  if (mode_ == kOffene) return "<b>Offene Lieferungen";
  return "<b>Alle Lieferungen vom " + von_.Format() + " bis " + bis_.Format();
}

void CLieferModel::Refresh() {
  Fill();
  SetFooter();
}

void CLieferModel::Fill() {
  list_.rows.clear();
  karten_.clear();
  if (mode_ == kLieferungen) FillLieferungen();
  else FillOffene();
}

views::ViewRow CLieferModel::RowOf(const CLieferung& l) {
  views::ViewRow row;
  row.cells = {l.Date.Format(), l.GetName(), namen_.GetName(l.Nummer), KartenText(l.Anzahl)};
  row.image = kBildLieferung;
  // The record number is kept with the row, so LoadLieferung finds the delivery again whatever
  // order the rows are in.
  row.data = l.Dnr;
  return row;
}

views::ViewRow CLieferModel::RowOf(std::int32_t kunde, const Karten& k) {
  views::ViewRow row;
  row.cells = {namen_.GetName(kunde), KartenText(k.bestellt), KartenText(k.geliefert),
               "<red>" + KartenText(k.bestellt - k.geliefert)};
  row.image = kBildOffen;
  row.data = kunde;
  // The exact hundredths are kept beside the row, because its cells have lost the fraction: 250
  // shows as 2 cards. NeueLieferung goes on calculating from here.
  karten_[row.data] = k;
  return row;
}

void CLieferModel::FillLieferungen() {
  list_.columns = {{"Datum", ColumnAlign::kLeft, ui::kSortDate},
                   {"Notiz", ColumnAlign::kLeft, ui::kSortText},
                   {"Kunde", ColumnAlign::kLeft, ui::kSortText},
                   {"Geliefert", ColumnAlign::kRight, ui::kSortNumber}};
  CLieferung l;
  // Both ends of the period count: a delivery dated on von_ or on bis_ is listed.
  while (l.ReadNext(nullptr, 0))
    if (!l.Date.IsBefore(von_) && !l.Date.IsAfter(bis_)) list_.rows.push_back(RowOf(l));
  list_.Sort(0);
}

void CLieferModel::FillOffene() {
  list_.columns = {{"Kunde", ColumnAlign::kLeft, ui::kSortText},
                   {"Gesamt", ColumnAlign::kRight, ui::kSortNumber},
                   {"Geliefert", ColumnAlign::kRight, ui::kSortNumber},
                   {"Offen", ColumnAlign::kRight, ui::kSortNumber}};
  // Both sums are gathered once before the loop, so each address costs two lookups and not a pass
  // over all documents and deliveries.
  const std::map<std::int32_t, std::int64_t> bestellt = BestellteKarten();
  const std::map<std::int32_t, std::int64_t> geliefert = GelieferteKarten();
  CAdresse a;
  // The addresses lead, so a number that occurs only in documents or deliveries gets no row. A
  // customer missing from a map keeps 0; 500 ordered and 500 delivered leave nothing open and are
  // left out.
  while (a.ReadNext(nullptr, 0)) {
    Karten k;
    if (const auto b = bestellt.find(a.Nummer); b != bestellt.end()) k.bestellt = b->second;
    if (const auto g = geliefert.find(a.Nummer); g != geliefert.end()) k.geliefert = g->second;
    if (k.bestellt - k.geliefert > 0) list_.rows.push_back(RowOf(a.Nummer, k));
  }
  list_.Sort(0);
}

// The sums add the whole cards the rows show, so the sum row agrees with them:
// two rows of 2.50 cards show 2 each and sum to 4.
void CLieferModel::SetFooter() {
  const auto shown = [this](std::size_t column) {
    std::int64_t sum = 0;
    for (const views::ViewRow& r : list_.rows) sum += ShownCards(r.cells.View(column));
    return sum;
  };
  const std::string n = std::to_string(list_.rows.size());
  if (mode_ == kLieferungen) {
    list_.footer = {n + " Lieferung(en)", "", "", CardsText(shown(3))};
  } else {
    const std::int64_t bestellt = shown(1), geliefert = shown(2);
    list_.footer = {n + " Kunde(n)", CardsText(bestellt), CardsText(geliefert), CardsText(bestellt - geliefert)};
  }
}

bool CLieferModel::SetMode(int mode) {
  // A number that is neither mode is refused like the mode already set, and the list is not read
  // again.
  if (mode == mode_ || (mode != kLieferungen && mode != kOffene)) return false;
  mode_ = mode;
  Refresh();
  return true;
}

bool CLieferModel::Zeitraum(plat::ui::Window* parent) {
  // The mode is checked first, so the period dialog opens only over the list of deliveries.
  if (mode_ != kLieferungen || ports_.zeitraum(von_, bis_, parent) != 1) return false;
  Refresh();
  return true;
}

bool CLieferModel::NeueLieferung(int row) {
  if (mode_ != kOffene || !Valid(row)) return false;
  const auto kunde = static_cast<std::int32_t>(list_.rows[static_cast<std::size_t>(row)].data);
  CAdresse a;
  // The address is loaded afresh and must be in use before the dialog opens, as the row only
  // carries its number.
  if (!a.LoadByNummer(kunde) || !a.Belegt) return false;
  CLieferung l;
  l.Nummer = kunde;
  // The order matters: the record is appended only after OK, and the row changes only once the
  // record is stored.
  if (ports_.new_lieferung(l, nullptr) != 1 || !l.Append()) return false;
  // The entry exists, because each row of this mode was made by the RowOf that stores it; at would
  // throw otherwise.
  Karten k = karten_.at(kunde);
  k.geliefert += l.Anzahl;
  // With 500 ordered and 200 delivered, a new delivery of 100 leaves 200 open and the row is
  // rebuilt, which also stores the new sums. One of 300 leaves nothing open, and the row goes.
  if (k.bestellt - k.geliefert > 0) list_.rows[static_cast<std::size_t>(row)] = RowOf(kunde, k);
  else list_.rows.erase(list_.rows.begin() + row);
  SetFooter();
  return true;
}

bool CLieferModel::LoadLieferung(int row, CLieferung& l) const {
  if (mode_ != kLieferungen || !Valid(row)) return false;
  return l.Load(static_cast<int>(list_.rows[static_cast<std::size_t>(row)].data)) && l.Belegt;
}

bool CLieferModel::Bearbeiten(int row, plat::ui::Window* parent) {
  CLieferung l;
  // Loading, dialog and saving run in this order and the first failure ends the command, so the
  // row is replaced only after the record is saved.
  if (!LoadLieferung(row, l) || ports_.edit_lieferung(l, parent) != 1 || !l.Save()) return false;
  list_.rows[static_cast<std::size_t>(row)] = RowOf(l);
  SetFooter();
  return true;
}

bool CLieferModel::Loeschen(int row) {
  CLieferung l;
  // The record is loaded before the question, so the user is not asked about one that cannot be
  // found.
  if (!LoadLieferung(row, l)) return false;
  if (ports_.message("<strong>Lieferung löschen</strong><br>Markierte Lieferung wirklich löschen?",
                     plat::kMbOkCancel | plat::kMbDefButton2) != plat::kIdOk)
    return false;
  // The row is removed only after the record is gone; a failed deletion leaves the list unchanged.
  if (!l.Delete(-1)) return false;
  list_.rows.erase(list_.rows.begin() + row);
  SetFooter();
  return true;
}

bool CLieferModel::KundeAnzeigen(int row) {
  if (!Valid(row)) return false;
  // In the open list the row's data is the customer number itself. In the list of deliveries it is
  // a record number, so the delivery has to be loaded for its customer.
  std::int32_t kunde = static_cast<std::int32_t>(list_.rows[static_cast<std::size_t>(row)].data);
  if (mode_ == kLieferungen) {
    CLieferung l;
    if (!LoadLieferung(row, l)) return false;
    kunde = l.Nummer;
  }
  ports_.show_customer(kunde, kModule);
  return true;
}
