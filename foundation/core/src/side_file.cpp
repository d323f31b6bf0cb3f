// Side files of record files: written whole beside and renamed, read only for
// the exact state they name, every byte under a check sum.
#include "core/side_file.h"

#include <cstring>

#include "platform/little_endian.h"

namespace {

// Keeps sections of bytes in a file that counts only for one exact state of a record file. Write
// puts a header (kind, record size, state, a length and sum for each section, then a sum over the
// header) before the sections and renames the result into place. Open rebuilds the fixed part from
// the caller's state and compares it byte for byte, but checks only the header. Read fetches one
// section and checks its sum, so it needs a successful Open first.
constexpr std::size_t kFixedBytes = 4 + 4 + 7 * 8 + 4;  // kind .. section count
constexpr std::size_t kSectionBytes = 16;
constexpr std::size_t kSumBytes = 8;
constexpr int kMaxSections = 8;

// Two sections give 68 + 2 * 16 + 8 = 108 bytes, and the first section starts there.
std::size_t HeaderBytes(std::size_t sections) { return kFixedBytes + sections * kSectionBytes + kSumBytes; }

// The header up to the section count: kind, record size and the state.
void PutFixed(unsigned char*& p, const char (&kind)[5], int record_size, const CDatenDatei::FileState& state,
              std::size_t sections) {
  // Four characters go in; the array's fifth, the literal's closing zero, stays out.
  std::memcpy(p, kind, 4);
  p += 4;
  plat::PutLE<std::int32_t>(p, record_size);
  plat::PutLE<std::uint64_t>(p, static_cast<std::uint64_t>(state.stamp.length));
  plat::PutLE<std::uint64_t>(p, static_cast<std::uint64_t>(state.stamp.mtime_ns));
  plat::PutLE<std::uint64_t>(p, static_cast<std::uint64_t>(state.stamp.ctime_ns));
  plat::PutLE<std::uint64_t>(p, state.stamp.device);
  plat::PutLE<std::uint64_t>(p, state.stamp.inode);
  plat::PutLE<std::uint64_t>(p, state.count_id);
  plat::PutLE<std::uint64_t>(p, state.changes);
  plat::PutLE<std::int32_t>(p, static_cast<std::int32_t>(sections));
}

}  // namespace

// Four lanes of eight bytes each, mixed at the end, so that the sum of a few
// megabytes costs about as much as reading them.
std::uint64_t CSideFile::Sum(const unsigned char* bytes, std::size_t n) {
  constexpr std::uint64_t kPrime = 0x100000001B3ull;
  // The length seeds the last lane, so inputs of different lengths start from different values.
  std::uint64_t lane[4] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull, 0x9E3779B97F4A7C15ull, n};
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    for (int k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, bytes + i + 8 * static_cast<std::size_t>(k), 8);
      lane[k] = (lane[k] ^ w) * kPrime;
      lane[k] ^= lane[k] >> 29;
    }
  }
  // The factors differ so that lanes with equal values do not simply cancel in the xor.
  std::uint64_t h = lane[0] ^ (lane[1] * 3) ^ (lane[2] * 5) ^ (lane[3] * 7);
  // The up to 31 bytes left over go in singly: of 70 bytes, 64 pass through the lanes and 6
  // through here.
  for (; i < n; ++i) h = (h ^ bytes[i]) * kPrime;
  h ^= h >> 31;
  return h * 0xBF58476D1CE4E5B9ull;
}

bool CSideFile::Write(const std::string& path, const char (&kind)[5], const CDatenDatei& store,
                      const CDatenDatei::FileState& state, std::initializer_list<Section> sections) {
  if (!state.Proves() || sections.size() > kMaxSections) return false;
  std::vector<unsigned char> header(HeaderBytes(sections.size()));
  unsigned char* p = header.data();
  PutFixed(p, kind, store.GetRecordSize(), state, sections.size());
  for (const Section& s : sections) {
    plat::PutLE<std::uint64_t>(p, s.size());
    plat::PutLE<std::uint64_t>(p, Sum(s.data(), s.size()));
  }
  // p now stands at the last eight bytes, and the sum covers everything before them.
  plat::PutLE<std::uint64_t>(p, Sum(header.data(), header.size() - kSumBytes));
  // A new file, never one that lies there already: a link left in its place is
  // not written through.
  const std::string neu = path + ".neu";
  plat::RemoveFile(neu);
  try {
    plat::File file;
    file.Open(neu, plat::File::Access::ReadWrite, plat::File::Create::New);
    file.Write(header.data(), header.size());
    for (const Section& s : sections) file.Write(s.data(), s.size());
  } catch (const plat::FileException&) {
    plat::RemoveFile(neu);
    return false;
  }
  // The file at path is touched only after the new one was written in full; on any failure the old
  // one stays.
  if (plat::RenameFile(neu, path)) return true;
  plat::RemoveFile(neu);
  return false;
}

bool CSideFile::Open(const std::string& path, const char (&kind)[5], const CDatenDatei& store,
                     const CDatenDatei::FileState& state, int sections, std::int64_t max_bytes) {
  // Dropping the earlier file first means that after a failed Open there are no sections and Read
  // returns nothing.
  sections_.clear();
  file_.Close();
  if (!state.Proves() || sections < 0 || sections > kMaxSections) return false;
  const std::size_t header_bytes = HeaderBytes(static_cast<std::size_t>(sections));
  std::vector<unsigned char> header(header_bytes), expected(kFixedBytes);
  unsigned char* e = expected.data();
  PutFixed(e, kind, store.GetRecordSize(), state, static_cast<std::size_t>(sections));
  try {
    if (!file_.TryOpen(path, plat::File::Access::Read, plat::File::Create::No)) return false;
    const std::int64_t length = file_.Length();
    // The length is tested before anything is read. The fixed part ends with the section count, so
    // a file with another count fails here too.
    if (length < static_cast<std::int64_t>(header_bytes) || length > max_bytes ||
        file_.Read(header.data(), header_bytes) != header_bytes ||
        std::memcmp(header.data(), expected.data(), kFixedBytes) != 0)
      return Fail();
    const unsigned char* p = header.data() + kFixedBytes;
    std::int64_t start = static_cast<std::int64_t>(header_bytes);
    for (int i = 0; i < sections; ++i) {
      Part part;
      part.start = start;
      part.length = static_cast<std::int64_t>(plat::TakeLE<std::uint64_t>(p));
      part.sum = plat::TakeLE<std::uint64_t>(p);
      // A stored length above the signed range turns negative. Comparing with the rest avoids an
      // overflowing sum: in a file of 200 bytes with start at 168, a part may have at most 32.
      if (part.length < 0 || part.length > length - start) return Fail();
      start += part.length;
      sections_.push_back(part);
    }
    // The sections must fill the file exactly. After the loop p has passed every section entry and
    // points at the header's sum.
    if (start != length || plat::TakeLE<std::uint64_t>(p) != Sum(header.data(), header_bytes - kSumBytes)) return Fail();
  } catch (const plat::FileException&) {
    return Fail();
  }
  return true;
}

bool CSideFile::Fail() {
  sections_.clear();
  file_.Close();
  return false;
}

std::optional<std::vector<unsigned char>> CSideFile::Read(int i) {
  if (i < 0 || i >= static_cast<int>(sections_.size())) return std::nullopt;
  const Part& part = sections_[static_cast<std::size_t>(i)];
  std::vector<unsigned char> bytes(static_cast<std::size_t>(part.length));
  try {
    file_.Seek(part.start);
    if (file_.Read(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  } catch (const plat::FileException&) {
    return std::nullopt;
  }
  // A damaged section is refused alone; the file stays open and the others can still be read.
  if (Sum(bytes.data(), bytes.size()) != part.sum) return std::nullopt;
  return bytes;
}
