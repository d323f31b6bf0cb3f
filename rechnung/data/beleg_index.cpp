// The document index of the program run.
#include "data/beleg_index.h"

#include <algorithm>

#include "core/record_filter.h"
#include "core/record_store.h"
#include "data/rechnung_kopf.h"
#include "data/tables.h"

namespace {

// Wanted slots closer than one scan window are read in one limited scan; what
// lies between them is read but not decoded.
int RunGap() { return std::max(1, CDatenDatei::kWindowBytes / std::max(1, g_RechnungDatei.GetRecordSize())); }

// A document that a scan decodes only when its slot is one of the wanted.
class CGesuchteRechnung : public CRechnung {
 public:
  CGesuchteRechnung(const std::vector<char>& wanted, int first) : wanted_(wanted), first_(first) {}
  int MatchFilter(const CRecordFilter&) const override {
    const int i = Dnr - first_;
    return i >= 0 && i < static_cast<int>(wanted_.size()) && wanted_[static_cast<std::size_t>(i)];
  }

 private:
  const std::vector<char>& wanted_;
  int first_;
};

}  // namespace

void CBelegIndex::Build(const CDateiStandPruefung& pruefung) {
  entries_.clear();
  nummern_.clear();
  stand_.reset();
  side_.Vergessen();
  CRechnungKopf kopf;
  while (kopf.ReadNext(nullptr, 0)) {
    entries_.push_back({kopf.Dnr, kopf.iKundennummer, kopf.Date, kopf.Typ, kopf.Extern});
    if (kopf.Typ != CRechnung::kAngebot) nummern_.emplace_back(kopf.Extern, kopf.Dnr);
  }
  std::sort(nummern_.begin(), nummern_.end());
  if (!g_RechnungDatei.ScanFailed()) stand_ = pruefung.NachAufbau();
  if (stand_) side_.Schreiben(entries_, nummern_, *stand_);
}

bool CBelegIndex::LoadSide(const DateiStand& now) {
  entries_.clear();
  nummern_.clear();
  if ((side_.Stand() == now || side_.Oeffnen(now)) && side_.Laden(&entries_, &nummern_)) return true;
  side_.Vergessen();
  entries_.clear();
  nummern_.clear();
  return false;
}

bool CBelegIndex::Trusted(const CDateiStandPruefung& pruefung) {
  if (pruefung.Unveraendert(stand_)) return true;
  stand_.reset();
  if (!pruefung.Vorher() || !LoadSide(*pruefung.Vorher())) return false;
  stand_ = pruefung.Vorher();
  return true;
}

void CBelegIndex::Sichern() {
  const CDateiStandPruefung pruefung(g_RechnungDatei);
  if (pruefung.Unveraendert(stand_) && side_.Stand() != stand_) side_.Schreiben(entries_, nummern_, *stand_);
}

void CBelegIndex::Remove(int slot) {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), slot,
                                   [](const Entry& e, int s) { return e.slot < s; });
  if (it == entries_.end() || it->slot != slot) return;
  if (it->typ != CRechnung::kAngebot) {
    const auto n = std::find(nummern_.begin(), nummern_.end(), std::make_pair(it->ext, slot));
    if (n != nummern_.end()) nummern_.erase(n);
  }
  entries_.erase(it);
}

void CBelegIndex::Put(const Entry& e) {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), e.slot,
                                   [](const Entry& x, int s) { return x.slot < s; });
  entries_.insert(it, e);
  if (e.typ == CRechnung::kAngebot) return;
  const std::pair<std::int32_t, int> n{e.ext, e.slot};
  nummern_.insert(std::upper_bound(nummern_.begin(), nummern_.end(), n), n);
}

namespace {

// Whether r's write by this process was the file's only change since the state
// kept: its own write, in place or at the end of the file.
bool NurDieserSchritt(const std::optional<DateiStand>& kept, const std::optional<DateiStand>& now, const CRechnung& r) {
  const std::int64_t size = g_RechnungDatei.GetRecordSize();
  return kept && now && r.Dnr >= 0 && now->NurEigenerSchrittNach(*kept) &&
         now->stamp.length == std::max(kept->stamp.length, (r.Dnr + 1) * size);
}

}  // namespace

void CBelegIndex::Geschrieben(const CRechnung& r) {
  if (!stand_ && !side_.Stand()) return;  // built at the next look-up anyway
  // The save itself is done: a guard held by another copy only means the index
  // is built again at the next look-up, never a time-out after a stored save.
  const CDateiStandPruefung pruefung(g_RechnungDatei, CDateiStandPruefung::Warten::kNein);
  const std::optional<DateiStand>& now = pruefung.Vorher();
  const Entry e{r.Dnr, r.iKundennummer, r.Date, r.Belegt == 1 ? static_cast<int>(r.Typ) : Entry::kFrei, r.Extern};
  const std::optional<DateiStand> side_vorher = side_.Stand();
  if (NurDieserSchritt(stand_, now, r)) {
    Remove(r.Dnr);
    if (e.typ != Entry::kFrei) Put(e);
    stand_ = now;
  } else if (now != stand_) {
    stand_.reset();
  }
  if (NurDieserSchritt(side_vorher, now, r)) FollowSide(e, *side_vorher, *now);
  else if (now != side_vorher) side_.Vergessen();
}

void CBelegIndex::FollowSide(const Entry& e, const DateiStand& vorher, const DateiStand& now) {
  if (!side_.TailVoll()) {
    side_.Anhaengen(e, now);
    return;
  }
  if (stand_ != now) {
    if (!LoadSide(vorher)) return;
    Remove(e.slot);
    if (e.typ != Entry::kFrei) Put(e);
    stand_ = now;
  }
  side_.Schreiben(entries_, nummern_, now);
}

std::optional<std::vector<int>> CBelegIndex::SeitenSlots(const DateiStand& now, std::int32_t kunde) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (side_.Stand() != now && !side_.Oeffnen(now)) return std::nullopt;
    if (std::optional<std::vector<int>> slots = side_.KundenSlots(kunde)) return slots;
    side_.Vergessen();
  }
  return std::nullopt;
}

std::optional<bool> CBelegIndex::SeitenAntwort(const DateiStand& now, std::int32_t nummer, int ausser) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (side_.Stand() != now && !side_.Oeffnen(now)) return std::nullopt;
    if (const std::optional<bool> answer = side_.NummerVergeben(nummer, ausser)) return answer;
    side_.Vergessen();
  }
  return std::nullopt;
}

bool CBelegIndex::NummerVergeben(std::int32_t nummer, int ausser) {
  {
    const CDateiStandPruefung pruefung(g_RechnungDatei);
    if (!pruefung.Unveraendert(stand_)) {
      if (pruefung.Vorher()) {
        if (const std::optional<bool> answer = SeitenAntwort(*pruefung.Vorher(), nummer, ausser)) return *answer;
      }
      Build(pruefung);
    }
  }
  const auto first = std::lower_bound(nummern_.begin(), nummern_.end(), std::make_pair(nummer, INT32_MIN));
  for (auto it = first; it != nummern_.end() && it->first == nummer; ++it)
    if (it->second != ausser) return true;
  return false;
}

std::vector<int> CBelegIndex::WantedSlots(const Wanted& wanted) const {
  std::vector<int> slots;
  for (const Entry& e : entries_)
    if (wanted(e.kunde, e.date, e.typ)) slots.push_back(e.slot);
  return slots;
}

// The wanted slots in runs: a run of a few documents is loaded one by one, a
// longer one read in one limited scan that decodes only the wanted. The file
// stays open across the reads.
bool CBelegIndex::Read(const std::vector<int>& slots, const Wanted& wanted, const Visit& visit,
                       bool stop_when_stale) const {
  const int open = g_RechnungDatei.Open();
  const int gap = RunGap();
  bool all = true;
  for (std::size_t i = 0; i < slots.size() && all;) {
    std::size_t j = i + 1;
    while (j < slots.size() && slots[j] - slots[j - 1] <= gap) ++j;
    if (j - i <= 2) {
      for (std::size_t k = i; k < j && all; ++k) {
        CRechnung r;
        if (r.Load(slots[k]) && r.Belegt == 1 && wanted(r.iKundennummer, r.Date, r.Typ)) visit(r);
        else all = !stop_when_stale;
      }
    } else {
      const int first = slots[i];
      std::vector<char> bits(static_cast<std::size_t>(slots[j - 1] + 1 - first), 0);
      for (std::size_t k = i; k < j; ++k) bits[static_cast<std::size_t>(slots[k] - first)] = 1;
      CGesuchteRechnung r(bits, first);
      const CRecordFilter filter;
      std::size_t delivered = 0;
      g_RechnungDatei.LimitNextScan(first, slots[j - 1] + 1);
      while (r.ReadNext(&filter, 0)) {
        if (wanted(r.iKundennummer, r.Date, r.Typ)) {
          ++delivered;
          visit(r);
        } else if (stop_when_stale) {
          r.StopScan();
          all = false;
        }
      }
      if (stop_when_stale && (delivered != j - i || g_RechnungDatei.ScanFailed())) all = false;
    }
    i = j;
  }
  if (open) g_RechnungDatei.Close();
  return all;
}

void CBelegIndex::ForEach(const Wanted& wanted, const Visit& visit, const Restart& restart,
                          std::optional<std::int32_t> kunde) {
  std::optional<std::vector<int>> slots;
  bool fresh = false;
  {
    const CDateiStandPruefung pruefung(g_RechnungDatei);
    if (kunde && !pruefung.Unveraendert(stand_) && pruefung.Vorher()) {
      stand_.reset();
      slots = SeitenSlots(*pruefung.Vorher(), *kunde);
    }
    fresh = slots || Trusted(pruefung);
    if (!fresh) Build(pruefung);
  }
  if (!slots) slots = WantedSlots(wanted);
  if (!fresh) {
    Read(*slots, wanted, visit, false);
    return;
  }
  if (Read(*slots, wanted, visit, true)) return;
  restart();
  {
    const CDateiStandPruefung pruefung(g_RechnungDatei);
    Build(pruefung);
  }
  Read(WantedSlots(wanted), wanted, visit, false);
}

void CBelegIndex::ForEachOfCustomer(std::int32_t kunde, const Visit& visit, const Restart& restart) {
  ForEach([kunde](std::int32_t k, const CDatum&, int) { return k == kunde; }, visit, restart, kunde);
}

void CBelegIndex::ForEachInPeriod(const CDatum& von, const CDatum& bis, const Visit& visit, const Restart& restart) {
  ForEach(
      [&von, &bis](std::int32_t, const CDatum& date, int typ) {
        return typ != CRechnung::kAngebot && !date.IsBefore(von) && !date.IsAfter(bis);
      },
      visit, restart);
}

void CBelegIndex::ForEachInvoice(const Visit& visit, const Restart& restart) {
  ForEach([](std::int32_t, const CDatum&, int typ) { return typ != CRechnung::kAngebot; }, visit, restart);
}

CBelegIndex& GetBelegIndex() {
  static CBelegIndex index;
  return index;
}
