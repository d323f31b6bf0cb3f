// The side file of the customer extract beside "adress.dat": a header with the
// record size, the length and modification time of the record file it was
// written for, the number of customers and the change count of the record file
// (with a flag whether there was one); then the customers' named parts in
// file order, their slots, their order by name (indexes into the named parts),
// and a check sum of all bytes before it, so that bytes damaged on the disk are
// never taken for names; integers little-endian. It is written to a new file
// that then replaces the old one, under the record file's guard, and read only
// while the record file is in the state it names. Anything else in it is
// ignored: every named part must be one a scan could deliver, the slots must
// rise inside the file, and the order must be the one the customer index sorts
// into.
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "core/record.h"
#include "core/record_store.h"
#include "core/restore_journal.h"
#include "data/kunden_auszug.h"
#include "data/namen_folge.h"
#include "data/tables.h"
#include "platform/file.h"
#include "platform/memory_block.h"

namespace {

constexpr char kMagic[4] = {'K', 'A', 'X', '2'};
constexpr std::size_t kHeaderBytes = 4 + 4 + 8 + 8 + 4 + 4 + 8;
constexpr std::size_t kKundeBytes = CKundenAuszug::kTeilBytes + 4 + 4;
constexpr std::size_t kSumBytes = 8;

void Put32(unsigned char*& p, std::int32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i));
}
void Put64(unsigned char*& p, std::int64_t v) {
  for (int i = 0; i < 8; ++i) *p++ = static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * i));
}
std::int32_t Get32(const unsigned char* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return static_cast<std::int32_t>(v);
}
std::int64_t Get64(const unsigned char* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return static_cast<std::int64_t>(v);
}
int Get16(const unsigned char* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

// A named part as the scan stores it: in use, numbers and Typ and Symbol in
// range, a name of at most 39 bytes followed by zeros only.
bool TeilGueltig(const unsigned char* p) {
  const std::int32_t nummer = Get32(p + 1), ext = Get32(p + 5);
  const unsigned char* name = p + 9;
  const auto* ende = static_cast<const unsigned char*>(std::memchr(name, 0, CNamedRecord::kNameBytes));
  if (p[0] != 1 || nummer < 0 || ext < -1 || ext > 999999 || !ende) return false;
  if (std::any_of(ende, name + CNamedRecord::kNameBytes, [](unsigned char c) { return c != 0; })) return false;
  const int typ = Get16(p + 49), symbol = Get16(p + 51);
  return typ >= 0 && symbol >= -1 && symbol <= 999;
}

// The side file's bytes, in huge pages (platform/memory_block.h): fresh memory
// costs more than reading it.
using Bytes = std::vector<unsigned char, plat::BlockAllocator<unsigned char>>;

// Reads the whole side file when its header fits the record file's state now
// and its check sum holds; nothing otherwise. The size the header promises is
// checked before the rest is read, so a damaged count never makes it allocate
// more than the file holds.
Bytes ReadFitting(const std::string& path, const DateiStand& now, std::int32_t* count) {
  unsigned char header[kHeaderBytes];
  Bytes bytes;
  try {
    plat::File file;
    if (!file.TryOpen(path, plat::File::Access::Read, plat::File::Create::No)) return {};
    if (file.Read(header, kHeaderBytes) != kHeaderBytes || std::memcmp(header, kMagic, 4) != 0) return {};
    const std::int32_t size = Get32(header + 4);
    const plat::FileStamp stamp{Get64(header + 8), Get64(header + 16)};
    *count = Get32(header + 24);
    std::optional<std::uint64_t> zaehler;
    if (Get32(header + 28) == 1) zaehler = static_cast<std::uint64_t>(Get64(header + 32));
    // A reader without the count (a network share) goes by the stamp alone.
    const bool gezaehlt_gleich = !now.zaehler || zaehler == now.zaehler;
    if (size != g_AdressDatei.GetRecordSize() || size <= 0 || !(stamp == now.stamp) || !gezaehlt_gleich ||
        *count < 0 || *count > (stamp.length + size - 1) / size)
      return {};
    const std::size_t summed = kHeaderBytes + static_cast<std::size_t>(*count) * kKundeBytes;
    if (file.Length() != static_cast<std::int64_t>(summed + kSumBytes)) return {};
    bytes.resize(summed + kSumBytes);
    std::memcpy(bytes.data(), header, kHeaderBytes);
    const std::size_t rest = summed + kSumBytes - kHeaderBytes;
    if (file.Read(bytes.data() + kHeaderBytes, rest) != rest) return {};
    if (static_cast<std::uint64_t>(Get64(bytes.data() + summed)) != CKundenAuszug::Pruefsumme(bytes.data(), summed))
      return {};
  } catch (const plat::FileException&) {
    return {};
  }
  return bytes;
}

}  // namespace

std::uint64_t CKundenAuszug::Pruefsumme(const unsigned char* bytes, std::size_t n) {
  constexpr std::uint64_t kPrime = 0x100000001B3ull;
  std::uint64_t h = 0xCBF29CE484222325ull;
  std::size_t i = 0;
  for (std::uint64_t w; i + 8 <= n; i += 8) {
    std::memcpy(&w, bytes + i, 8);
    h = (h ^ w) * kPrime;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ bytes[i]) * kPrime;
  return h;
}

std::string CKundenAuszug::SeitendateiPfad() { return g_AdressDatei.GetPath() + kIndexSideSuffix; }

void CKundenAuszug::Sichern(const DateiStand& stand) const {
  const auto count = static_cast<std::size_t>(GetCount());
  std::vector<unsigned char> bytes(kHeaderBytes + count * kKundeBytes + kSumBytes);
  unsigned char* p = bytes.data();
  std::memcpy(p, kMagic, 4);
  p += 4;
  Put32(p, g_AdressDatei.GetRecordSize());
  Put64(p, stand.stamp.length);
  Put64(p, stand.stamp.mtime_ns);
  Put32(p, static_cast<std::int32_t>(count));
  Put32(p, stand.zaehler ? 1 : 0);
  Put64(p, static_cast<std::int64_t>(stand.zaehler.value_or(0)));
  p = std::copy(teile_.begin(), teile_.end(), p);
  for (std::int32_t slot : slots_) Put32(p, slot);
  for (int index : nach_name_) Put32(p, index);
  Put64(p, static_cast<std::int64_t>(Pruefsumme(bytes.data(), bytes.size() - kSumBytes)));
  const std::string path = SeitendateiPfad();
  const std::string neu = g_AdressDatei.GetPath() + kIndexSideNewSuffix;
  try {
    plat::File file;
    file.Open(neu, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    file.Write(bytes.data(), bytes.size());
  } catch (const plat::FileException&) {
    plat::RemoveFile(neu);  // the extract works without its side file
    return;
  }
  if (!plat::RenameFile(neu, path)) plat::RemoveFile(neu);
}

std::optional<CKundenAuszug> CKundenAuszug::AusSeitendatei(const DateiStand& now) {
  std::int32_t count = 0;
  const Bytes bytes = ReadFitting(SeitendateiPfad(), now, &count);
  if (bytes.empty()) return std::nullopt;
  CKundenAuszug auszug;
  const std::int64_t size = g_AdressDatei.GetRecordSize();
  auszug.file_slots_ = static_cast<int>((now.stamp.length + size - 1) / size);
  const unsigned char* teile = bytes.data() + kHeaderBytes;
  const unsigned char* slots = teile + static_cast<std::size_t>(count) * kTeilBytes;
  auszug.teile_.assign(teile, slots);
  if (!auszug.TakeSlots(slots, count) || !auszug.TakeOrder(slots + static_cast<std::size_t>(count) * 4, count))
    return std::nullopt;
  auszug.Nummern();
  return auszug;
}

bool CKundenAuszug::TakeSlots(const unsigned char* slots, int count) {
  slots_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::int32_t slot = Get32(slots + 4 * i);
    const bool rising = slots_.empty() ? slot >= 0 : slot > slots_.back();
    if (!TeilGueltig(teile_.data() + static_cast<std::size_t>(i) * kTeilBytes) || !rising || slot >= file_slots_)
      return false;
    slots_.push_back(slot);
  }
  return true;
}

// Each customer once, in ascending order of the names, equal names in file
// order: the one order a stable sort gives.
bool CKundenAuszug::TakeOrder(const unsigned char* order, int count) {
  std::vector<char> named(static_cast<std::size_t>(count), 0);
  nach_name_.reserve(static_cast<std::size_t>(count));
  std::string_view before;
  for (int k = 0; k < count; ++k) {
    const std::int32_t i = Get32(order + 4 * k);
    if (i < 0 || i >= count || named[static_cast<std::size_t>(i)]) return false;
    named[static_cast<std::size_t>(i)] = 1;
    const std::string_view name = Name1252(i);
    if (k > 0) {
      const int c = VergleicheNamen1252(before, name);
      if (c > 0 || (c == 0 && nach_name_.back() > i)) return false;
    }
    nach_name_.push_back(i);
    before = name;
  }
  return true;
}
