// The side file of the document index beside "rechnung.dat": a header with the
// record size and the length and modification time of the record file it was
// written for, then one entry per document in slot order (slot, customer, date,
// kind, number; five little-endian int32). It is written to a new file that then
// replaces the old one, under the record file's guard, and read only while the
// record file is in the state it names; anything else in it is ignored.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/record_store.h"
#include "data/beleg_index.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "platform/file.h"

namespace {

constexpr char kMagic[4] = {'B', 'I', 'X', '1'};
constexpr std::size_t kHeaderBytes = 4 + 4 + 8 + 8 + 4;
constexpr std::size_t kEntryBytes = 5 * 4;

std::string SidePath() { return g_RechnungDatei.GetPath() + ".idx"; }

void Put32(unsigned char*& p, std::int32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i));
}
void Put64(unsigned char*& p, std::int64_t v) {
  for (int i = 0; i < 8; ++i) *p++ = static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * i));
}
std::int32_t Get32(const unsigned char*& p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(*p++) << (8 * i);
  return static_cast<std::int32_t>(v);
}
std::int64_t Get64(const unsigned char*& p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(*p++) << (8 * i);
  return static_cast<std::int64_t>(v);
}

}  // namespace

void CBelegIndex::SaveSide() const {
  if (!stand_) return;
  std::vector<unsigned char> bytes(kHeaderBytes + entries_.size() * kEntryBytes);
  unsigned char* p = bytes.data();
  std::memcpy(p, kMagic, 4);
  p += 4;
  Put32(p, g_RechnungDatei.GetRecordSize());
  Put64(p, stand_->stamp.length);
  Put64(p, stand_->stamp.mtime_ns);
  Put32(p, static_cast<std::int32_t>(entries_.size()));
  for (const Entry& e : entries_) {
    Put32(p, e.slot);
    Put32(p, e.kunde);
    Put32(p, e.date.Pack());
    Put32(p, e.typ);
    Put32(p, e.ext);
  }
  const std::string path = SidePath();
  const std::string neu = path + ".neu";
  try {
    plat::File file;
    file.Open(neu, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    file.Write(bytes.data(), bytes.size());
  } catch (const plat::FileException&) {
    plat::RemoveFile(neu);  // the index works without its side file
    return;
  }
  if (!plat::RenameFile(neu, path)) plat::RemoveFile(neu);
}

bool CBelegIndex::LoadSide(const DateiStand& now) {
  entries_.clear();
  nummern_.clear();
  std::vector<unsigned char> bytes;
  try {
    plat::File file;
    if (!file.TryOpen(SidePath(), plat::File::Access::Read, plat::File::Create::No)) return false;
    bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, file.Length())));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) return false;
  } catch (const plat::FileException&) {
    return false;
  }
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, 4) != 0) return false;
  const unsigned char* p = bytes.data() + 4;
  const std::int32_t size = Get32(p);
  const plat::FileStamp stamp{Get64(p), Get64(p)};
  const std::int32_t count = Get32(p);
  if (size != g_RechnungDatei.GetRecordSize() || size <= 0 || !(stamp == now.stamp) || count < 0 ||
      bytes.size() != kHeaderBytes + static_cast<std::size_t>(count) * kEntryBytes)
    return false;
  const std::int64_t slots = (stamp.length + size - 1) / size;
  entries_.reserve(static_cast<std::size_t>(count));
  nummern_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    Entry e{};
    e.slot = Get32(p);
    e.kunde = Get32(p);
    e.date.Unpack(Get32(p));
    e.typ = Get32(p);
    e.ext = Get32(p);
    // Slots rise and lie inside the file.
    if (e.slot < 0 || e.slot >= slots || (!entries_.empty() && e.slot <= entries_.back().slot)) {
      entries_.clear();
      nummern_.clear();
      return false;
    }
    entries_.push_back(e);
    if (e.typ != CRechnung::kAngebot) nummern_.emplace_back(e.ext, e.slot);
  }
  std::sort(nummern_.begin(), nummern_.end());
  return true;
}
