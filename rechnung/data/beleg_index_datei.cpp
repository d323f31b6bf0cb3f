// The side file of the document index. Its sections (little-endian):
//   the documents, 20 bytes each in slot order: slot, customer, date, kind, number;
//   the numbers, 8 bytes each in order: number, slot.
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

// Earlier versions ("BIX3") also wrote the file for a state of the record file
// that had changed within the last seconds; such a file is not read.
constexpr char kKind[5] = "BIX4";
constexpr std::size_t kEintragBytes = 20;
constexpr std::size_t kNummerBytes = 8;
enum Section : int { kEintraege = 0, kNummern = 1, kSections = 2 };

std::string Pfad() { return g_RechnungDatei.GetPath() + ".idx"; }

std::int64_t Slots(const CDatenDatei::FileState& stand) {
  const std::int64_t size = g_RechnungDatei.GetRecordSize();
  return (stand.stamp.length + size - 1) / size;
}

// The file opened for the state: no larger than the record file's slots allow.
bool Oeffnen(CSideFile& file, const CDatenDatei::FileState& stand) {
  const std::int64_t bound = 4096 + Slots(stand) * static_cast<std::int64_t>(kEintragBytes + kNummerBytes);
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

}  // namespace

bool CBelegIndexDatei::Schreiben(const CBelegEintraege& eintraege, const CBelegNummern& nummern, const State& stand) {
  std::vector<unsigned char> docs(eintraege.size() * kEintragBytes), nums(nummern.size() * kNummerBytes);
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
  return CSideFile::Write(Pfad(), kKind, g_RechnungDatei, stand, {docs, nums});
}

bool CBelegIndexDatei::Laden(const State& stand, CBelegEintraege* eintraege, CBelegNummern* nummern) {
  eintraege->clear();
  nummern->clear();
  CSideFile file;
  if (!Oeffnen(file, stand)) return false;
  std::optional<CBelegEintraege> e = Eintraege(file, stand);
  std::optional<CBelegNummern> n = e ? Nummern(file, stand) : std::nullopt;
  if (!n) return false;
  *eintraege = std::move(*e);
  *nummern = std::move(*n);
  return true;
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
