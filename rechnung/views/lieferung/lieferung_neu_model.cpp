// The new-delivery dialog's figures, list and delete command.
#include "views/lieferung/lieferung_neu_model.h"

#include <algorithm>

#include "data/lieferung.h"
#include "data/rechnung.h"
#include "platform/msgbox_flags.h"
#include "ui/list_ctrl_ex_sort.h"
#include "views/lieferung/karten_zaehlung.h"
#include "views/lieferung/liefer_model.h"

namespace {

// Amounts are hundredths of a card, and the division drops the fraction: 1250 gives "12
// Magnetkarten".
std::string Magnetkarten(std::int64_t hundertstel) { return std::to_string(hundertstel / 100) + " Magnetkarten"; }

}  // namespace

CLieferungNeuModel::CLieferungNeuModel(std::int32_t kunde, Message message)
    : datum(CDatum::Today()), kunde_(kunde), message_(std::move(message)) {
  list_.columns = {{"Datum", plat::ui::ColumnAlign::kLeft, ui::kSortDate},
                   {"Notiz/Paketnummer", plat::ui::ColumnAlign::kLeft, ui::kSortText},
                   {"Anzahl", plat::ui::ColumnAlign::kRight, ui::kSortNumber}};
  CRechnung r;
  // Both loops read the whole table and pick out the customer's records here, so the sums cover
  // each matching document and delivery.
  while (r.ReadNext(nullptr, 0))
    if (r.iKundennummer == kunde_) bestellt_ += KartenOf(r);
  CLieferung l;
  while (l.ReadNext(nullptr, 0)) {
    if (l.Nummer != kunde_) continue;
    geliefert_ += l.Anzahl;
    // The row carries the delivery's Dnr as its data. Loeschen loads by it, so the rows may be
    // reordered without losing their delivery.
    list_.rows.push_back({{l.Date.Format(), l.GetName(), std::to_string(l.Anzahl / 100)}, CLieferModel::kBildLieferung, l.Dnr});
  }
  // More delivered than ordered proposes 0, not a negative count: ordered 500 and delivered 800
  // give anzahl 0, while OffenText still shows -3. The upper bound keeps the cast below from
  // losing digits.
  const std::int64_t offen = std::clamp<std::int64_t>(bestellt_ - geliefert_, 0, INT32_MAX);
  anzahl = static_cast<std::int32_t>(offen);
  SetFooter();
}

std::string CLieferungNeuModel::BestelltText() const { return Magnetkarten(bestellt_); }
std::string CLieferungNeuModel::OffenText() const { return Magnetkarten(bestellt_ - geliefert_); }

void CLieferungNeuModel::SetFooter() { list_.footer = {"Gesamt:", "", std::to_string(geliefert_ / 100)}; }

bool CLieferungNeuModel::Loeschen(int row) {
  if (row < 0 || row >= static_cast<int>(list_.rows.size())) return false;
  if (message_("<strong>Lieferung löschen</strong><br>Lieferung wirklich löschen?",
               plat::kMbOkCancel | plat::kMbDefButton2) != plat::kIdOk)
    return false;
  CLieferung l;
  // The record is loaded again because the row holds only its text and Dnr. The sum and the list
  // change only after the deletion has succeeded, so a failure leaves both as they were.
  if (!l.Load(static_cast<int>(list_.rows[static_cast<std::size_t>(row)].data)) || !l.Belegt || !l.Delete(-1))
    return false;
  geliefert_ -= l.Anzahl;
  list_.rows.erase(list_.rows.begin() + row);
  SetFooter();
  return true;
}
