// The side file of the customer extract beside "adress.dat" ("adress.dat.idx",
// a side file of core/side_file.h), in three sections: the customers' named
// parts in file order (as a record list stores them), their slots, and their
// order by name (indexes into the named parts), integers little-endian. It is
// read only for the state it was written for, and only when everything in it is
// what a scan could give: every named part one a scan delivers, the slots rising
// inside the file, the order the one the customer index sorts into.
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "core/record.h"
#include "core/record_store.h"
#include "core/restore_journal.h"
#include "core/side_file.h"
#include "data/kunden_auszug.h"
#include "data/namen_folge.h"
#include "data/tables.h"
#include "platform/little_endian.h"

namespace {

// Earlier versions ("KAX3") also wrote the file for a state of the record file
// that had changed within the last seconds; such a file is not read.
constexpr char kKind[5] = "KAX4";
enum Section : int { kTeile = 0, kSlots = 1, kNachName = 2, kSections = 3 };

std::vector<unsigned char> Ints(const std::vector<int>& values) {
  std::vector<unsigned char> bytes(values.size() * 4);
  unsigned char* p = bytes.data();
  for (int v : values) plat::PutLE<std::int32_t>(p, v);
  return bytes;
}

// A named part as the scan stores it: in use, numbers and Typ and Symbol in
// range, a name of at most 39 bytes followed by zeros only.
bool TeilGueltig(const unsigned char* p) {
  const std::int32_t nummer = plat::LoadLE<std::int32_t>(p + 1), ext = plat::LoadLE<std::int32_t>(p + 5);
  const unsigned char* name = p + 9;
  const auto* ende = static_cast<const unsigned char*>(std::memchr(name, 0, CNamedRecord::kNameBytes));
  if (p[0] != 1 || nummer < 0 || ext < -1 || ext > 999999 || !ende) return false;
  static constexpr unsigned char kNullen[CNamedRecord::kNameBytes] = {};
  if (std::memcmp(ende, kNullen, static_cast<std::size_t>(name + CNamedRecord::kNameBytes - ende)) != 0) return false;
  const int typ = plat::LoadLE<std::int16_t>(p + 49), symbol = plat::LoadLE<std::int16_t>(p + 51);
  return typ >= 0 && symbol >= -1 && symbol <= 999;
}

}  // namespace

std::string CKundenAuszug::SeitendateiPfad() { return g_AdressDatei.GetPath() + kIndexSideSuffix; }

void CKundenAuszug::Sichern(const CDatenDatei::FileState& stand) const {
  const std::vector<unsigned char> slots = Ints(slots_), order = Ints(nach_name_);
  CSideFile::Write(SeitendateiPfad(), kKind, g_AdressDatei, stand, {teile_, slots, order});
}

std::optional<CKundenAuszug> CKundenAuszug::AusSeitendatei(const CDatenDatei::FileState& now) {
  const std::int64_t size = g_AdressDatei.GetRecordSize();
  const std::int64_t file_slots = (now.stamp.length + size - 1) / size;
  CSideFile file;
  if (!file.Open(SeitendateiPfad(), kKind, g_AdressDatei, now, kSections, 4096 + file_slots * (kTeilBytes + 8)))
    return std::nullopt;
  std::optional<std::vector<unsigned char>> teile = file.Read(kTeile);
  const std::optional<std::vector<unsigned char>> slots = file.Read(kSlots), order = file.Read(kNachName);
  if (!teile || !slots || !order || teile->size() % kTeilBytes != 0) return std::nullopt;
  const std::size_t count = teile->size() / kTeilBytes;
  if (slots->size() != 4 * count || order->size() != 4 * count) return std::nullopt;
  CKundenAuszug auszug;
  auszug.file_slots_ = static_cast<int>(file_slots);
  auszug.teile_ = std::move(*teile);
  auszug.slots_.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    if (!auszug.TakeSlot(plat::LoadLE<std::int32_t>(slots->data() + 4 * i))) return std::nullopt;
  std::vector<char> named(count, 0);
  auszug.nach_name_.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    if (!auszug.TakeNext(plat::LoadLE<std::int32_t>(order->data() + 4 * i), named)) return std::nullopt;
  auszug.Nummern();
  return auszug;
}

// The slot of the next customer: its named part is one a scan delivers, and the
// slots rise inside the file.
bool CKundenAuszug::TakeSlot(std::int32_t slot) {
  const std::size_t i = slots_.size();
  const bool rising = slots_.empty() ? slot >= 0 : slot > slots_.back();
  if (!TeilGueltig(teile_.data() + i * kTeilBytes) || !rising || slot >= file_slots_) return false;
  slots_.push_back(slot);
  return true;
}

// The next customer of the order by name: each customer once, in ascending
// order of the names, equal names in file order, the one order a stable sort
// gives. named: which customers came already.
bool CKundenAuszug::TakeNext(std::int32_t i, std::vector<char>& named) {
  if (i < 0 || i >= GetCount() || named[static_cast<std::size_t>(i)]) return false;
  named[static_cast<std::size_t>(i)] = 1;
  if (!nach_name_.empty()) {
    const int c = VergleicheNamen1252(Name1252(nach_name_.back()), Name1252(i));
    if (c > 0 || (c == 0 && nach_name_.back() > i)) return false;
  }
  nach_name_.push_back(i);
  return true;
}
