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
#include <optional>
#include <vector>

#include "core/record.h"
#include "core/record_store.h"
#include "core/restore_journal.h"
#include "data/kunden_auszug.h"
#include "data/namen_folge.h"
#include "data/tables.h"
#include "platform/file.h"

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
  static constexpr unsigned char kNullen[CNamedRecord::kNameBytes] = {};
  if (std::memcmp(ende, kNullen, static_cast<std::size_t>(name + CNamedRecord::kNameBytes - ende)) != 0) return false;
  const int typ = Get16(p + 49), symbol = Get16(p + 51);
  return typ >= 0 && symbol >= -1 && symbol <= 999;
}

// The check sum of bytes that come in pieces, the same as of all of them at once:
// words of eight bytes, then the last bytes one by one.
class CSumme {
 public:
  void Add(const unsigned char* p, std::size_t n) {
    if (rest_n_ > 0) {
      const std::size_t take = std::min(n, sizeof rest_ - rest_n_);
      std::memcpy(rest_ + rest_n_, p, take);
      rest_n_ += take;
      p += take;
      n -= take;
      if (rest_n_ < sizeof rest_) return;
      Word(rest_);
    }
    for (; n >= 8; p += 8, n -= 8) Word(p);
    std::memcpy(rest_, p, n);
    rest_n_ = n;
  }
  std::uint64_t Value() const {
    std::uint64_t h = h_;
    for (std::size_t i = 0; i < rest_n_; ++i) h = (h ^ rest_[i]) * kPrime;
    return h;
  }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001B3ull;
  void Word(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h_ = (h_ ^ w) * kPrime;
    h_ ^= h_ >> 29;
  }
  std::uint64_t h_ = 0xCBF29CE484222325ull;
  unsigned char rest_[8] = {};
  std::size_t rest_n_ = 0;
};

// Reads exactly n bytes into the sum; false at a short read.
bool ReadSummed(plat::File& file, unsigned char* into, std::size_t n, CSumme& summe) {
  if (file.Read(into, n) != n) return false;
  summe.Add(into, n);
  return true;
}

// Reads n integers a block at a time into the sum and hands each to take until
// it refuses one; false then or at a short read.
template <class Take>
bool ReadInts(plat::File& file, std::int32_t n, CSumme& summe, Take take) {
  constexpr std::int32_t kBlock = 8192;
  unsigned char block[4 * kBlock];
  for (std::int32_t from = 0; from < n; from += kBlock) {
    const std::int32_t count = std::min(kBlock, n - from);
    if (!ReadSummed(file, block, 4 * static_cast<std::size_t>(count), summe)) return false;
    for (std::int32_t i = 0; i < count; ++i)
      if (!take(Get32(block + 4 * i))) return false;
  }
  return true;
}

// Reads the header when it fits the record file's state now and the file is as
// long as it promises, so a damaged count never makes a reader allocate more
// than the file holds; the number of customers in *count.
bool ReadHeader(plat::File& file, unsigned char* header, const DateiStand& now, std::int32_t* count) {
  if (file.Read(header, kHeaderBytes) != kHeaderBytes || std::memcmp(header, kMagic, 4) != 0) return false;
  const std::int32_t size = Get32(header + 4);
  const plat::FileStamp stamp{Get64(header + 8), Get64(header + 16)};
  *count = Get32(header + 24);
  std::optional<std::uint64_t> zaehler;
  if (Get32(header + 28) == 1) zaehler = static_cast<std::uint64_t>(Get64(header + 32));
  // A reader without the count (a network share) goes by the stamp alone.
  const bool gezaehlt_gleich = !now.zaehler || zaehler == now.zaehler;
  if (size != g_AdressDatei.GetRecordSize() || size <= 0 || !(stamp == now.stamp) || !gezaehlt_gleich ||
      *count < 0 || *count > (stamp.length + size - 1) / size)
    return false;
  const std::size_t summed = kHeaderBytes + static_cast<std::size_t>(*count) * kKundeBytes;
  return file.Length() == static_cast<std::int64_t>(summed + kSumBytes);
}

}  // namespace

std::uint64_t CKundenAuszug::Pruefsumme(const unsigned char* bytes, std::size_t n) {
  CSumme summe;
  summe.Add(bytes, n);
  return summe.Value();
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

// The named parts are read straight into the extract, the slots and the order a
// block at a time, so that no copy of the whole file is made on the way.
std::optional<CKundenAuszug> CKundenAuszug::AusSeitendatei(const DateiStand& now) {
  CKundenAuszug auszug;
  try {
    plat::File file;
    if (!file.TryOpen(SeitendateiPfad(), plat::File::Access::Read, plat::File::Create::No)) return std::nullopt;
    unsigned char header[kHeaderBytes];
    std::int32_t count = 0;
    if (!ReadHeader(file, header, now, &count)) return std::nullopt;
    const std::int64_t size = g_AdressDatei.GetRecordSize();
    auszug.file_slots_ = static_cast<int>((now.stamp.length + size - 1) / size);
    CSumme summe;
    summe.Add(header, kHeaderBytes);
    auszug.teile_.resize(static_cast<std::size_t>(count) * kTeilBytes);
    if (!ReadSummed(file, auszug.teile_.data(), auszug.teile_.size(), summe)) return std::nullopt;
    auszug.slots_.reserve(static_cast<std::size_t>(count));
    if (!ReadInts(file, count, summe, [&auszug](std::int32_t slot) { return auszug.TakeSlot(slot); }))
      return std::nullopt;
    std::vector<char> named(static_cast<std::size_t>(count), 0);
    auszug.nach_name_.reserve(static_cast<std::size_t>(count));
    if (!ReadInts(file, count, summe, [&](std::int32_t i) { return auszug.TakeNext(i, named); })) return std::nullopt;
    unsigned char sum[kSumBytes];
    if (file.Read(sum, kSumBytes) != kSumBytes || static_cast<std::uint64_t>(Get64(sum)) != summe.Value())
      return std::nullopt;
  } catch (const plat::FileException&) {
    return std::nullopt;
  }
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
