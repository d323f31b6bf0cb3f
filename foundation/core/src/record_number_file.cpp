// The number cache's side file. Layout (little-endian): a header of 52 bytes,
// "NRX1", the record size and the slot count (int32), the sum of the slots'
// hashes (uint64), length and modification time of the record file (int64),
// 1 when the change count follows (int32), the change count (uint64), and the
// sum of the header bytes before it (FNV-1a, uint32); then 9 bytes per slot:
// Belegt (int8), Nummer and Extern (int32). The slots' sum adds a hash of each
// slot's index and values, so a change of one slot changes it by the difference.
#include "record_number_file.h"

#include <cstring>
#include <vector>

namespace {

constexpr char kMagic[4] = {'N', 'R', 'X', '1'};
// Encode fills exactly this many bytes: 4 + 4 + 4 + 8 + 8 + 8 + 4 + 8 + 4 = 52. Slot 0 starts
// right after them, so a new header field moves every slot.
constexpr std::size_t kHeaderBytes = 52;
// SlotPos carries the same 9 as a literal; the two change together.
constexpr std::size_t kSlotBytes = 9;

// Moves the caller's pointer on, so the order of the calls is the layout. The shifts give the same
// bytes on every machine: 0x01020304 becomes 04 03 02 01.
void Put32(unsigned char*& p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<unsigned char>(v >> (8 * i));
}
void Put64(unsigned char*& p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) *p++ = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t Get32(const unsigned char*& p) {
  std::uint32_t v = 0;
  // The cast comes before the shift: a byte promotes to int, and 0x80 << 24 would not fit a signed
  // one.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(*p++) << (8 * i);
  return v;
}
std::uint64_t Get64(const unsigned char*& p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(*p++) << (8 * i);
  return v;
}

std::uint32_t Fnv32(const unsigned char* p, std::size_t n) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

// Takes the pointer by value, unlike Put32, so the caller's stays at the slot's start. Belegt
// becomes one signed byte: -1 is stored as 0xFF, and GetSlot extends it to -1 again.
void PutSlot(unsigned char* p, const CNumberCache::Slot& s) {
  *p++ = static_cast<unsigned char>(static_cast<std::int8_t>(s.belegt));
  Put32(p, static_cast<std::uint32_t>(s.nummer));
  Put32(p, static_cast<std::uint32_t>(s.ext));
}

CNumberCache::Slot GetSlot(const unsigned char* p) {
  CNumberCache::Slot s;
  s.belegt = static_cast<std::int8_t>(*p++);
  s.nummer = static_cast<std::int32_t>(Get32(p));
  s.ext = static_cast<std::int32_t>(Get32(p));
  return s;
}

// A hash of the slot's index and values (the mix of splitmix64).
std::uint64_t SlotHash(int slot, const CNumberCache::Slot& s) {
  // The index sits above the low byte: slot 3 with Belegt 1 gives 3 * 256 + 1 = 769. The cast to
  // an unsigned byte keeps a negative Belegt out of the index bits.
  std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(slot)) << 8 |
                    static_cast<std::uint8_t>(static_cast<std::int8_t>(s.belegt));
  x ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.nummer)) << 32 |
        static_cast<std::uint32_t>(s.ext)) * 0x9E3779B97F4A7C15ull;
  // Each of these steps can be undone, so the same values in another slot always give another
  // hash.
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Slot 0 lies at 52, slot 2 at 70. For the slot count itself the result is the length of the whole
// file, which is how Load sizes its buffer.
std::int64_t SlotPos(int slot) { return static_cast<std::int64_t>(kHeaderBytes) + std::int64_t{slot} * 9; }

}  // namespace

// Equal headers give equal bytes, which StillKnown relies on when it compares a header read from
// the file with a known one.
void CNumberFile::Encode(const Header& h, int record_size, unsigned char* bytes) {
  unsigned char* p = bytes;
  std::memcpy(p, kMagic, 4);
  p += 4;
  Put32(p, static_cast<std::uint32_t>(record_size));
  Put32(p, static_cast<std::uint32_t>(h.slots));
  Put64(p, h.sum);
  Put64(p, static_cast<std::uint64_t>(h.stamp.length));
  Put64(p, static_cast<std::uint64_t>(h.stamp.mtime_ns));
  // The flag is kept apart from the count because 0 is a possible count; without it Decode could
  // not tell 0 from none.
  Put32(p, h.changes ? 1 : 0);
  Put64(p, h.changes.value_or(0));
  // Comes last, since it covers the 48 bytes written before it.
  Put32(p, Fnv32(bytes, kHeaderBytes - 4));
}

std::optional<CNumberFile::Header> CNumberFile::Decode(const unsigned char* bytes, int record_size) {
  if (std::memcmp(bytes, kMagic, 4) != 0) return std::nullopt;
  const unsigned char* p = bytes + 4;
  const auto size = static_cast<std::int32_t>(Get32(p));
  Header h;
  h.slots = static_cast<std::int32_t>(Get32(p));
  h.sum = Get64(p);
  h.stamp.length = static_cast<std::int64_t>(Get64(p));
  h.stamp.mtime_ns = static_cast<std::int64_t>(Get64(p));
  const std::uint32_t counted = Get32(p);
  const std::uint64_t changes = Get64(p);
  if (counted == 1) h.changes = changes;
  // Here p stands at byte 48, after all other fields, so this read must stay the first operand and
  // behind the reads above.
  if (Get32(p) != Fnv32(bytes, kHeaderBytes - 4) || size != record_size || h.slots < 0 || counted > 1)
    return std::nullopt;
  return h;
}

// A store without the change count takes the file on the stamp alone; one with
// it only when the file names the same count.
bool CNumberFile::Fits(const Header& h, const CDatenDatei::FileState& state) {
  // An optional without a value equals no number, so a counting store at 7 turns down a file that
  // names no count as well as one that names 6.
  return h.stamp == state.stamp && (!state.counted || h.changes == state.changes);
}

void CNumberFile::Write(const std::string& path, const CNumberCache& cache, const CDatenDatei::FileState& state,
                        int record_size) {
  // From here on every early return leaves nothing known, so Follow does nothing. It also closes
  // the handle to the file that the rename is to replace.
  Forget();
  Header h;
  h.slots = cache.Slots();
  h.stamp = state.stamp;
  if (state.counted) h.changes = state.changes;
  std::vector<unsigned char> bytes(kHeaderBytes + static_cast<std::size_t>(h.slots) * kSlotBytes);
  for (int i = 0; i < h.slots; ++i) {
    PutSlot(bytes.data() + SlotPos(i), cache.At(i));
    h.sum += SlotHash(i, cache.At(i));
  }
  Encode(h, record_size, bytes.data());
  // Written under another name first, so that a write that fails halfway leaves the old file
  // whole.
  const std::string neu = path + ".neu";
  try {
    plat::File file;
    file.Open(neu, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    file.Write(bytes.data(), bytes.size());
  } catch (const plat::FileException&) {
    plat::RemoveFile(neu);
    return;
  }
  if (!plat::RenameFile(neu, path)) {
    plat::RemoveFile(neu);
    return;
  }
  // StillKnown later compares the count with this value: a further new file raises it and ends the
  // following.
  if (counters_.IsMapped()) known_written_ = counters_.Add(written_, 1) + 1;
  known_ = h;
}

// The header first: a file for another state is not read further.
bool CNumberFile::Load(const std::string& path, CNumberCache* cache, const CDatenDatei::FileState& state,
                       int record_size, std::int32_t ceiling) {
  Forget();
  // Read before the file is opened. A new file counted during the read then leaves this value
  // behind the count, and Follow gives up; read afterwards, it would pass old contents off as the
  // newest.
  const std::uint64_t written = counters_.IsMapped() ? counters_.Load(written_) : 0;
  std::optional<Header> h;
  std::vector<unsigned char> bytes(kHeaderBytes);
  try {
    plat::File file;
    if (!file.TryOpen(path, plat::File::Access::Read, plat::File::Create::No)) return false;
    if (file.Read(bytes.data(), kHeaderBytes) != kHeaderBytes) return false;
    h = Decode(bytes.data(), record_size);
    // One entry for each slot of the record file.
    if (!h || !Fits(*h, state) || h->slots != (state.stamp.length + record_size - 1) / record_size) return false;
    // The slot count was checked against the record file's length before, so a wrong one cannot
    // ask for a huge buffer. A length of 250 with records of 100 bytes needs (250 + 99) / 100 = 3
    // slots.
    bytes.resize(static_cast<std::size_t>(SlotPos(h->slots)));
    if (file.Read(bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes) != bytes.size() - kHeaderBytes)
      return false;
  } catch (const plat::FileException&) {
    return false;
  }
  // The sum is checked over the buffer before the cache is touched; only then can false leave the
  // cache as it was.
  std::uint64_t sum = 0;
  for (int i = 0; i < h->slots; ++i) sum += SlotHash(i, GetSlot(bytes.data() + SlotPos(i)));
  if (sum != h->sum) return false;
  cache->Fill(state, ceiling);
  for (int i = 0; i < h->slots; ++i) cache->Add(GetSlot(bytes.data() + SlotPos(i)));
  cache->Finish();
  known_ = h;
  known_written_ = written;
  return true;
}

// Follow stays idle after this until a Write or Load succeeds.
void CNumberFile::Forget() {
  known_.reset();
  file_.Close();
}

bool CNumberFile::OpenToFollow(const std::string& path) {
  if (counters_.IsMapped() && file_.IsOpen() && file_.path() == path) return true;
  return file_.TryOpen(path, plat::File::Access::ReadWrite, plat::File::Create::No);
}

bool CNumberFile::StillKnown(const Header& known, int record_size) {
  // With the count one comparison is enough. Without it the 52 header bytes are read through
  // file_, so OpenToFollow must have succeeded first.
  if (counters_.IsMapped()) return counters_.Load(written_) == known_written_;
  unsigned char now[kHeaderBytes], bytes[kHeaderBytes];
  Encode(known, record_size, bytes);
  file_.Seek(0);
  return file_.Read(now, kHeaderBytes) == kHeaderBytes && std::memcmp(now, bytes, kHeaderBytes) == 0;
}

void CNumberFile::Follow(const std::string& path, int slot, const CNumberCache::Slot& old,
                         const CNumberCache::Slot& now, const CDatenDatei::FileState& before,
                         const CDatenDatei::FileState& after, int record_size) {
  // Cleared up front and set again only at the end, so every way out in between stops the
  // following instead of leaving a header that may no longer match the file.
  const std::optional<Header> was = known_;
  known_.reset();
  // A slot equal to the slot count is an append and is accepted; one beyond it would leave a gap
  // of slots without entries.
  if (!was || !Fits(*was, before) || slot > was->slots) {
    file_.Close();
    return;
  }
  Header h = *was;
  const bool grows = slot == h.slots;
  if (grows) ++h.slots;
  else h.sum -= SlotHash(slot, old);
  h.sum += SlotHash(slot, now);
  h.stamp = after.stamp;
  h.changes.reset();
  if (after.counted) h.changes = after.changes;
  unsigned char bytes[kSlotBytes], header[kHeaderBytes];
  PutSlot(bytes, now);
  Encode(h, record_size, header);
  try {
    if (!OpenToFollow(path) || !StillKnown(*was, record_size)) {
      file_.Close();
      return;
    }
    // With unchanged numbers only the header is written, as the record file's stamp or count may
    // still have moved.
    if (grows || !(old == now)) {
      file_.Seek(SlotPos(slot));
      file_.Write(bytes, kSlotBytes);
    }
    file_.Seek(0);
    file_.Write(header, kHeaderBytes);
  } catch (const plat::FileException&) {
    file_.Close();
    return;
  }
  known_ = h;
  if (!counters_.IsMapped()) file_.Close();
}
