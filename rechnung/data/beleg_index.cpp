// The document index.
#include "data/beleg_index.h"

#include "core/record_store.h"
#include "data/rechnung_kopf.h"
#include "data/tables.h"

void CBelegIndex::Build() {
  entries_.clear();
  stand_.reset();
  const CDateiStandPruefung pruefung(g_RechnungDatei);
  CRechnungKopf kopf;
  while (kopf.ReadNext(nullptr, 0)) entries_.push_back({kopf.Dnr, kopf.iKundennummer, kopf.Date, kopf.Typ});
  if (!g_RechnungDatei.ScanFailed()) stand_ = pruefung.NachAufbau();
}

// The file stays open across the reads.
bool CBelegIndex::Read(const Wanted& wanted, const Visit& visit, bool stop_when_stale) const {
  const int open = g_RechnungDatei.Open();
  bool all = true;
  for (const Entry& e : entries_) {
    if (!wanted(e.kunde, e.date, e.typ)) continue;
    CRechnung r;
    if (r.Load(e.slot) && r.Belegt == 1 && wanted(r.iKundennummer, r.Date, r.Typ)) {
      visit(r);
    } else if (stop_when_stale) {
      all = false;
      break;
    }
  }
  if (open) g_RechnungDatei.Close();
  return all;
}

void CBelegIndex::ForEach(const Wanted& wanted, const Visit& visit, const std::function<void()>& restart) {
  bool fresh = false;
  {
    const CDateiStandPruefung pruefung(g_RechnungDatei);
    fresh = pruefung.Unveraendert(stand_);
  }
  if (fresh && Read(wanted, visit, true)) return;
  if (fresh) restart();
  Build();
  Read(wanted, visit, false);
}

void CBelegIndex::ForEachOfCustomer(std::int32_t kunde, const Visit& visit, const std::function<void()>& restart) {
  ForEach([kunde](std::int32_t k, const CDatum&, int) { return k == kunde; }, visit, restart);
}

void CBelegIndex::ForEachInPeriod(const CDatum& von, const CDatum& bis, const Visit& visit,
                                  const std::function<void()>& restart) {
  ForEach(
      [&von, &bis](std::int32_t, const CDatum& date, int typ) {
        return typ != CRechnung::kAngebot && !date.IsBefore(von) && !date.IsAfter(bis);
      },
      visit, restart);
}
