// The document number index.
#include "data/rechnungsnummern.h"

#include <algorithm>

#include "core/record_store.h"
#include "data/rechnung.h"
#include "data/tables.h"

// Keeps a sorted list of number and slot pairs and answers from it whether a document number is
// taken. Vergeben compares the file's state with the remembered one and calls Build when they
// differ, then Contains searches the list. Angehaengt spares that rebuild after a single append.
bool CRechnungsnummern::Build() {
  nummern_.clear();
  // The named part holds Belegt, Extern and Typ: nothing else is decoded.
  CNamedRecord work;
  while (g_RechnungDatei.ScanNext(work, nullptr, 0))
    if (work.Typ != CRechnung::kAngebot) nummern_.emplace_back(work.Extern, work.Dnr);
  std::sort(nummern_.begin(), nummern_.end());
  return g_RechnungDatei.ScanFailed() == 0;
}

bool CRechnungsnummern::Contains(std::int32_t nummer, int ausser) const {
  // INT32_MIN sorts before any real slot, so the search lands on the first entry of the number,
  // and the loop can pass over `ausser` to a duplicate.
  const auto first = std::lower_bound(nummern_.begin(), nummern_.end(), std::make_pair(nummer, INT32_MIN));
  for (auto it = first; it != nummern_.end() && it->first == nummer; ++it)
    if (it->second != ausser) return true;
  return false;
}

bool CRechnungsnummern::Vergeben(std::int32_t nummer, int ausser) {
  const CDateiStandPruefung pruefung(g_RechnungDatei);
  if (!pruefung.Unveraendert(stand_)) {
    stand_.reset();
    const bool complete = Build();
    // After an incomplete scan the partial list still answers this call, but with no state
    // remembered the next call builds again.
    if (complete) stand_ = pruefung.NachAufbau();
  }
  return Contains(nummer, ausser);
}

void CRechnungsnummern::Angehaengt(const CRechnung& r) {
  const CDateiStandPruefung pruefung(g_RechnungDatei);
  const std::optional<DateiStand> now = pruefung.Vorher();
  const std::int64_t size = g_RechnungDatei.GetRecordSize();
  // One write by this process, at a free slot or at the end of the file.
  const bool only_this = stand_ && now && now->writes == stand_->writes + 1 &&
                         (now->stamp.length == stand_->stamp.length ||
                          now->stamp.length == stand_->stamp.length + size);
  if (!only_this || r.Belegt != 1) {
    stand_.reset();
    return;
  }
  if (r.Typ != CRechnung::kAngebot)
    nummern_.insert(std::upper_bound(nummern_.begin(), nummern_.end(), std::make_pair(r.Extern, r.Dnr)),
                    {r.Extern, r.Dnr});
  stand_ = now;
}

CRechnungsnummern& GetRechnungsnummern() {
  static CRechnungsnummern index;
  return index;
}
