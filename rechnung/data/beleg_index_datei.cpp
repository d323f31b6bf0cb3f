// The side file of the document index. Its sections (little-endian):
//   the documents, 20 bytes each in slot order: slot, customer, date, kind, number;
//   the numbers, 8 bytes each in order: number, slot;
//   every slot, 9 bytes each in slot order: Belegt (int8), Nummer, Extern.
// What is read must also be what a scan could give: slots rising inside the
// record file, numbers in order, kinds of documents.
#include "data/beleg_index_datei.h"

#include <algorithm>
#include <climits>

#include "core/side_file.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "platform/little_endian.h"

namespace {

// Earlier versions wrote no slots ("BIX4"), or also wrote the file for a state
// of the record file that had changed within the last seconds ("BIX3"); such a
// file is not read.
constexpr char kKind[5] = "BIX5";
constexpr std::size_t kEintragBytes = 20;
constexpr std::size_t kNummerBytes = 8;
constexpr std::size_t kPlatzBytes = 9;
enum Section : int { kEintraege = 0, kNummern = 1, kPlaetze = 2, kSections = 3 };

std::string Pfad() { return g_RechnungDatei.GetPath() + ".idx"; }

std::int64_t Slots(const CDatenDatei::FileState& stand) {
  const std::int64_t size = g_RechnungDatei.GetRecordSize();
  return (stand.stamp.length + size - 1) / size;
}

// The file opened for the state: no larger than the record file's slots allow.
bool Oeffnen(CSideFile& file, const CDatenDatei::FileState& stand) {
  const std::int64_t bound = 4096 + Slots(stand) * static_cast<std::int64_t>(kEintragBytes + kNummerBytes + kPlatzBytes);
  return file.Open(Pfad(), kKind, g_RechnungDatei, stand, kSections, bound);
}

std::optional<CBelegEintraege> Eintraege(CSideFile& file, const CDatenDatei::FileState& stand) {
  const std::optional<std::vector<unsigned char>> bytes = file.Read(kEintraege);
  if (!bytes || bytes->size() % kEintragBytes != 0) return std::nullopt;
  const std::int64_t slots = Slots(stand);
  CBelegEintraege eintraege;
  eintraege.reserve(bytes->size() / kEintragBytes);
  for (const unsigned char* p = bytes->data(); p < bytes->data() + bytes->size();) {
    CBelegEintrag e;
    e.slot = plat::TakeLE<std::int32_t>(p);
    e.kunde = plat::TakeLE<std::int32_t>(p);
    e.date.Unpack(plat::TakeLE<std::int32_t>(p));
    e.typ = plat::TakeLE<std::int32_t>(p);
    e.ext = plat::TakeLE<std::int32_t>(p);
    const bool steigt = eintraege.empty() || e.slot > eintraege.back().slot;
    if (e.slot < 0 || e.slot >= slots || !steigt || e.typ < 0) return std::nullopt;
    eintraege.push_back(e);
  }
  return eintraege;
}

std::optional<CBelegNummern> Nummern(CSideFile& file, const CDatenDatei::FileState& stand) {
  const std::optional<std::vector<unsigned char>> bytes = file.Read(kNummern);
  if (!bytes || bytes->size() % kNummerBytes != 0) return std::nullopt;
  const std::int64_t slots = Slots(stand);
  CBelegNummern nummern;
  nummern.reserve(bytes->size() / kNummerBytes);
  for (const unsigned char* p = bytes->data(); p < bytes->data() + bytes->size();) {
    const std::int32_t ext = plat::TakeLE<std::int32_t>(p);
    const std::int32_t slot = plat::TakeLE<std::int32_t>(p);
    const std::pair<std::int32_t, int> n{ext, slot};
    if (slot < 0 || slot >= slots || (!nummern.empty() && n < nummern.back())) return std::nullopt;
    nummern.push_back(n);
  }
  return nummern;
}

// Every slot of the record file in the state, one after another.
std::optional<CBelegPlaetze> Plaetze(CSideFile& file, const CDatenDatei::FileState& stand) {
  const std::optional<std::vector<unsigned char>> bytes = file.Read(kPlaetze);
  if (!bytes || static_cast<std::int64_t>(bytes->size()) != Slots(stand) * static_cast<std::int64_t>(kPlatzBytes))
    return std::nullopt;
  CBelegPlaetze plaetze(bytes->size() / kPlatzBytes);
  const unsigned char* p = bytes->data();
  for (CDatenDatei::SlotNumbers& platz : plaetze) {
    platz.belegt = plat::TakeLE<std::int8_t>(p);
    platz.nummer = plat::TakeLE<std::int32_t>(p);
    platz.ext = plat::TakeLE<std::int32_t>(p);
  }
  return plaetze;
}

}  // namespace

bool CBelegIndexDatei::Schreiben(const CBelegEintraege& eintraege, const CBelegNummern& nummern,
                                 const CBelegPlaetze& plaetze, const State& stand) {
  std::vector<unsigned char> docs(eintraege.size() * kEintragBytes), nums(nummern.size() * kNummerBytes),
      slots(plaetze.size() * kPlatzBytes);
  unsigned char* p = docs.data();
  for (const CBelegEintrag& e : eintraege) {
    plat::PutLE<std::int32_t>(p, e.slot);
    plat::PutLE<std::int32_t>(p, e.kunde);
    plat::PutLE<std::int32_t>(p, e.date.Pack());
    plat::PutLE<std::int32_t>(p, e.typ);
    plat::PutLE<std::int32_t>(p, e.ext);
  }
  p = nums.data();
  for (const auto& [ext, slot] : nummern) {
    plat::PutLE<std::int32_t>(p, ext);
    plat::PutLE<std::int32_t>(p, slot);
  }
  p = slots.data();
  for (const CDatenDatei::SlotNumbers& platz : plaetze) {
    plat::PutLE<std::int8_t>(p, static_cast<std::int8_t>(platz.belegt));
    plat::PutLE<std::int32_t>(p, platz.nummer);
    plat::PutLE<std::int32_t>(p, platz.ext);
  }
  return CSideFile::Write(Pfad(), kKind, g_RechnungDatei, stand, {docs, nums, slots});
}

std::optional<CBelegIndexInhalt> CBelegIndexDatei::Laden(const State& stand) {
  CSideFile file;
  if (!Oeffnen(file, stand)) return std::nullopt;
  std::optional<CBelegEintraege> e = Eintraege(file, stand);
  std::optional<CBelegNummern> n = e ? Nummern(file, stand) : std::nullopt;
  std::optional<CBelegPlaetze> p = n ? Plaetze(file, stand) : std::nullopt;
  if (!p) return std::nullopt;
  return CBelegIndexInhalt{std::move(*e), std::move(*n), std::move(*p)};
}

std::optional<bool> CBelegIndexDatei::NummerVergeben(const State& stand, std::int32_t nummer, int ausser) {
  CSideFile file;
  if (!Oeffnen(file, stand)) return std::nullopt;
  const std::optional<CBelegNummern> nummern = Nummern(file, stand);
  if (!nummern) return std::nullopt;
  const auto first = std::lower_bound(nummern->begin(), nummern->end(), std::make_pair(nummer, INT_MIN));
  for (auto it = first; it != nummern->end() && it->first == nummer; ++it)
    if (it->second != ausser) return true;
  return false;
}

std::optional<std::vector<int>> CBelegIndexDatei::KundenSlots(const State& stand, std::int32_t kunde) {
  CSideFile file;
  if (!Oeffnen(file, stand)) return std::nullopt;
  const std::optional<CBelegEintraege> eintraege = Eintraege(file, stand);
  if (!eintraege) return std::nullopt;
  std::vector<int> slots;
  for (const CBelegEintrag& e : *eintraege)
    if (e.kunde == kunde) slots.push_back(e.slot);
  return slots;
}
