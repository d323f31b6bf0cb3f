// Rows of the documents of the document index, dropped when a look-up starts again.
#include "views/liste/beleg_rows.h"

#include <algorithm>

#include "data/beleg_index.h"
#include "data/tables.h"

namespace views {
namespace {

using LookUp = std::function<void(const CBelegIndex::Visit&, const CBelegIndex::Restart&)>;

ViewRows Collect(const LookUp& look_up, const BelegRow& row, std::size_t room) {
  ViewRows rows;
  rows.reserve(room);
  look_up(
      [&](CRechnung& r) {
        if (std::optional<ViewRow> made = row(r)) rows.push_back(std::move(*made));
      },
      [&] { rows.clear(); });
  return rows;
}

// Room for a row per slot of the file, so that a long list is not copied as it
// grows; what stays unused is never touched.
std::size_t Slots() { return static_cast<std::size_t>(std::max(g_RechnungDatei.GetRecordCount(), 0)); }

}  // namespace

ViewRows RowsOfCustomer(std::int32_t kunde, const BelegRow& row) {
  return Collect([kunde](const auto& visit, const auto& restart) { GetBelegIndex().ForEachOfCustomer(kunde, visit, restart); },
                 row, 0);
}

ViewRows RowsInPeriod(const CDatum& von, const CDatum& bis, const BelegRow& row) {
  return Collect(
      [&](const auto& visit, const auto& restart) { GetBelegIndex().ForEachInPeriod(von, bis, visit, restart); }, row,
      Slots());
}

ViewRows RowsOfInvoices(const BelegRow& row) {
  return Collect([](const auto& visit, const auto& restart) { GetBelegIndex().ForEachInvoice(visit, restart); }, row,
                 Slots());
}

}  // namespace views
