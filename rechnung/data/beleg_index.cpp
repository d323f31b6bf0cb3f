// The document index of the program run.
#include "data/beleg_index.h"

#include <algorithm>
#include <climits>

#include "core/record_file_check.h"
#include "core/record_filter.h"
#include "core/record_stream.h"
#include "data/rechnung_kopf.h"
#include "data/tables.h"

namespace {

// Wanted slots closer than one scan window belong to one stretch of the file.
int RunGap() { return std::max(1, CDatenDatei::kWindowBytes / std::max(1, g_RechnungDatei.GetRecordSize())); }
// A stretch is read in one limited scan when at least one slot in this many is
// wanted; fewer are loaded one by one, so that a month spread through the file
// is not read whole.
constexpr int kDense = 8;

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

// A document that carries a number: the scan takes it by its base fields (kind,
// number, slot), so that no other document is decoded.
class CNummerTraeger : public CRechnungKopf {
 public:
  CNummerTraeger(std::int32_t nummer, int ausser) : nummer_(nummer), ausser_(ausser) {}
  int MatchFilter(const CRecordFilter&) const override {
    return Typ != CRechnung::kAngebot && Extern == nummer_ && Dnr != ausser_;
  }

 private:
  std::int32_t nummer_;
  int ausser_;
};

// Whether a document in use that is not a quote, outside slot ausser, carries
// the number: a scan of the whole file as it is, which also tells the number
// assignment what the file holds, so that a new document appended right after
// under the same hold of the guard needs no second read of the file.
bool ImFile(std::int32_t nummer, int ausser) {
  CNummerTraeger traeger(nummer, ausser);
  const CRecordFilter filter;
  return g_RechnungDatei.ScanForMatch(traeger, &filter) == 1;
}

// A document as the index's build reads it: without its lines, but with them
// too when the look-up that builds the index wants it, so that one read of the
// file builds the index and hands over the wanted documents whole.
class CIndexRechnung : public CRechnungKopf {
 public:
  using Wanted = CBelegIndex::Wanted;
  explicit CIndexRechnung(const Wanted* wanted) : wanted_(wanted) {}

  void Serialize(CRecordStream& stream) override {
    // What CRechnungKopf reads without the lines: a record from its first byte.
    const bool kopf = stream.GetPosition() == 0 && stream.GetCapacity() >= kStoredSize;
    CRechnungKopf::Serialize(stream);
    if (stream.IsStoring()) return;
    ganz_ = wanted_ && Belegt == 1 && (*wanted_)(iKundennummer, Date, Typ);
    if (!ganz_ || !kopf) return;
    CRecordStream lines(0, CRecordStream::kLoad);
    lines.View(stream.GetBuffer() + kPostenOffset, kKopfOffset - kPostenOffset, CRecordStream::kLoad);
    SerializePosten(lines);
  }
  // Only a document read whole is checked and repaired, as a read of it alone is.
  int IsValid() const override { return ganz_ ? CRechnung::IsValid() : 0; }
  int Repair() override { return ganz_ ? CRechnung::Repair() : 0; }
  bool Ganz() const { return ganz_; }

 private:
  const Wanted* wanted_;
  bool ganz_ = false;
};

}  // namespace

void CBelegIndex::Build(const CRecordFileCheck& check, const Wanted* wanted, const Visit* visit) {
  entries_.clear();
  nummern_.clear();
  stand_.reset();
  entries_.reserve(static_cast<std::size_t>(std::max(g_RechnungDatei.GetRecordCount(), 0)));
  // The same read tells the number assignment what the file holds, so that the
  // next new document's number needs no second read.
  CIndexRechnung r(visit ? wanted : nullptr);
  const int scanned = g_RechnungDatei.ScanAll(r, [&] {
    entries_.push_back({r.Dnr, r.iKundennummer, r.Date, r.Typ, r.Extern});
    if (r.Typ != CRechnung::kAngebot) nummern_.emplace_back(r.Extern, r.Dnr);
    if (r.Ganz()) (*visit)(r);
  });
  std::sort(nummern_.begin(), nummern_.end());
  if (scanned) stand_ = check.AfterBuild();
  WriteSideFile();
}

// The side file carries what number assignment learnt of the file in the same
// state, so that a new program takes both from it.
void CBelegIndex::WriteSideFile() {
  CBelegPlaetze plaetze;
  if (stand_ && side_ != stand_ && g_RechnungDatei.KnownNumbers(*stand_, &plaetze) &&
      CBelegIndexDatei::Schreiben(entries_, nummern_, plaetze, *stand_))
    side_ = stand_;
}

bool CBelegIndex::Trusted(const CRecordFileCheck& check) {
  if (check.Holds(stand_)) {
    WriteSideFile();
    return true;
  }
  stand_.reset();
  std::optional<CBelegIndexInhalt> inhalt;
  if (check.Proves()) inhalt = CBelegIndexDatei::Laden(*check.Now());
  if (!inhalt) return false;
  entries_ = std::move(inhalt->eintraege);
  nummern_ = std::move(inhalt->nummern);
  g_RechnungDatei.TakeNumbers(*check.Now(), inhalt->plaetze);
  stand_ = side_ = check.Now();
  return true;
}

// An index built where the state proves nothing would answer nothing later:
// then the number alone is read.
int CBelegIndex::NummerVorschlagen(CRechnung& r) {
  const CRecordFileCheck check(g_RechnungDatei);
  if (check.Proves() && !Trusted(check)) Build(check);
  // Under the same hold of the guard, so that what the build read answers.
  return r.AssignExtern();
}

bool CBelegIndex::NummerVergeben(std::int32_t nummer, int ausser) {
  const CRecordFileCheck check(g_RechnungDatei);
  if (!check.Holds(stand_)) {
    stand_.reset();
    if (!check.Proves()) return ImFile(nummer, ausser);
    if (const std::optional<bool> answer = CBelegIndexDatei::NummerVergeben(*check.Now(), nummer, ausser)) {
      side_ = check.Now();
      return *answer;
    }
    Build(check);
  }
  const auto first = std::lower_bound(nummern_.begin(), nummern_.end(), std::make_pair(nummer, INT_MIN));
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

// The wanted slots in stretches: a sparse stretch is loaded one by one, a dense
// one read in one limited scan that decodes only the wanted. The file stays
// open across the reads.
bool CBelegIndex::Read(const std::vector<int>& slots, const Wanted& wanted, const Visit& visit) const {
  const int open = g_RechnungDatei.Open();
  const int gap = RunGap();
  bool all = true;
  for (std::size_t i = 0; i < slots.size() && all;) {
    std::size_t j = i + 1;
    while (j < slots.size() && slots[j] - slots[j - 1] <= gap) ++j;
    const int first = slots[i], span = slots[j - 1] + 1 - first;
    if (static_cast<int>(j - i) * kDense < span || j - i <= 2) {
      for (std::size_t k = i; k < j && all; ++k) {
        CRechnung r;
        if (r.Load(slots[k]) && r.Belegt == 1 && wanted(r.iKundennummer, r.Date, r.Typ)) visit(r);
        else all = false;
      }
    } else {
      std::vector<char> bits(static_cast<std::size_t>(span), 0);
      for (std::size_t k = i; k < j; ++k) bits[static_cast<std::size_t>(slots[k] - first)] = 1;
      CGesuchteRechnung r(bits, first);
      const CRecordFilter filter;
      std::size_t delivered = 0;
      g_RechnungDatei.LimitNextScan(first, slots[j - 1] + 1);
      while (r.ReadNext(&filter, 0)) {
        if (wanted(r.iKundennummer, r.Date, r.Typ)) {
          ++delivered;
          visit(r);
        } else {
          r.StopScan();
          all = false;
        }
      }
      if (delivered != j - i || g_RechnungDatei.ScanFailed()) all = false;
    }
    i = j;
  }
  if (open) g_RechnungDatei.Close();
  return all;
}

// An index that does not hold the file is built by a scan that also hands over
// the wanted documents: one read of the file.
void CBelegIndex::ForEach(const Wanted& wanted, const Visit& visit, const Restart& restart,
                          std::optional<std::int32_t> kunde) {
  std::optional<std::vector<int>> slots;
  {
    const CRecordFileCheck check(g_RechnungDatei);
    if (!check.Holds(stand_)) stand_.reset();
    // One customer's documents from the side file, without loading the rest.
    if (kunde && !stand_ && check.Proves()) slots = CBelegIndexDatei::KundenSlots(*check.Now(), *kunde);
    if (!slots && !Trusted(check)) {
      Build(check, &wanted, &visit);
      return;
    }
  }
  if (!slots) slots = WantedSlots(wanted);
  if (Read(*slots, wanted, visit)) return;
  restart();
  const CRecordFileCheck check(g_RechnungDatei);
  Build(check, &wanted, &visit);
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
