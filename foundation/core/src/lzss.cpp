// The LZSS coder of the backup file. Only token start positions are sources, as
// in every backup written so far, and only those of the last 4032 bytes (the ring
// less the look-ahead); ring position 0 never is one. Matches are compared eight
// bytes at a time.
#include "core/lzss.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr int kMask = CLzss::kRingSize - 1;
constexpr int kMinCopy = 4;
constexpr std::size_t kWindow = CLzss::kRingSize - CLzss::kLookAhead;  // oldest source distance
constexpr int kMaxChain = 20;       // candidates tried per position for eight bytes and more
constexpr int kMaxShortChain = 8;  // and for four to seven
constexpr std::uint8_t kEscape = 0x01;

// Code of a copy of length bytes (at least kMinCopy) and the bytes it covers:
// 4..15 as they are, 16..31 cut to 15, 32..63 cut to 32, 64 whole.
int CopyCode(int length, int* covered) {
  if (length >= 64) { *covered = 64; return 15; }
  if (length >= 32) { *covered = 32; return 14; }
  *covered = std::min(length, 15);
  return *covered - 2;
}

int CopyLength(int code) { return code <= 13 ? code + 2 : code == 14 ? 32 : 64; }

std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

std::uint64_t Load64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Common prefix of a and b, at most n bytes.
int MatchLength(const std::uint8_t* a, const std::uint8_t* b, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t diff = Load64(a + i) ^ Load64(b + i);
    if (diff != 0) return i + std::countr_zero(diff) / 8;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

std::uint32_t Hash4(const std::uint8_t* p) { return (Load32(p) * 2654435761u) >> (32 - CLzss::kHashBits); }

std::uint32_t Hash8(const std::uint8_t* p) {
  return static_cast<std::uint32_t>((Load64(p) * 0x9E3779B97F4A7C15ull) >> (64 - CLzss::kHashBits));
}

void PutToken(std::vector<std::uint8_t>& out, int position, int code) {
  const int value = position << 4 | code;
  out.push_back(kEscape);
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLiteral(std::vector<std::uint8_t>& out, std::uint8_t c) {
  if (c == kEscape) PutToken(out, 0, 1);
  else out.push_back(c);
}

}  // namespace

// Only the bytes a copy covers count (4..15, then 32, then 64), so a candidate is
// looked at only when it reaches the next of these lengths; that one byte is
// compared first. Candidates come from one chain (the positions sharing the first
// eight or the first four bytes), newest first.
void CLzss::Walk(const Chain& chain, std::uint32_t hash, const std::uint8_t* data, std::size_t at, int length,
                 int tries, Match& match) const {
  int best_possible = 0;
  CopyCode(length, &best_possible);
  std::int32_t candidate = chain.head[hash];
  for (; candidate >= 0 && tries > 0 && match.covered < best_possible; --tries) {
    const std::size_t source = static_cast<std::size_t>(candidate);
    if (at - source > kWindow) break;
    const int c = match.covered;
    const int need = std::min(length, c < kMinCopy ? kMinCopy : c < 15 ? c + 1 : c < 32 ? 32 : 64);
    if (data[source + static_cast<std::size_t>(need) - 1] == data[at + static_cast<std::size_t>(need) - 1]) {
      const int n = MatchLength(data + source, data + at, length);
      if (n >= need && n > match.length) {
        match.length = n;
        match.from = candidate;
        CopyCode(n, &match.covered);
      }
    }
    const std::int32_t older = chain.prev[source & kMask];
    if (older >= candidate) break;
    candidate = older;
  }
}

// Every match of eight bytes or more shares the first eight with its source, so
// the shorter chain of those is walked first; the four-byte chain only when no
// such match was found.
int CLzss::Longest(const std::uint8_t* data, std::size_t at, int length, int* from) const {
  Match match;
  if (length >= 8) Walk(long_, Hash8(data + at), data, at, length, kMaxChain, match);
  if (match.length < 8) Walk(short_, Hash4(data + at), data, at, std::min(length, 7), kMaxShortChain, match);
  *from = match.from;
  return match.length;
}

void CLzss::Insert(const std::uint8_t* data, std::size_t at, int length) {
  auto link = [at](Chain& chain, std::uint32_t hash) {
    chain.prev[at & kMask] = chain.head[hash];
    chain.head[hash] = static_cast<std::int32_t>(at);
  };
  link(short_, Hash4(data + at));
  if (length >= 8) link(long_, Hash8(data + at));
}

void CLzss::Encode(const std::uint8_t* data, std::size_t n, std::vector<std::uint8_t>& out) {
  std::fill(std::begin(short_.head), std::end(short_.head), -1);
  std::fill(std::begin(long_.head), std::end(long_.head), -1);
  out.reserve(out.size() + n + n / 64 + 16);
  if (n > 0) PutLiteral(out, data[0]);  // the first byte has no earlier source
  for (std::size_t at = 1; at < n;) {
    const int length = static_cast<int>(std::min<std::size_t>(kLookAhead, n - at));
    int best = 0, from = 0;
    if (length >= kMinCopy) {
      best = Longest(data, at, length, &from);
      if ((at & kMask) != 0) Insert(data, at, length);
    }
    if (best < kMinCopy) {
      PutLiteral(out, data[at]);
      ++at;
      continue;
    }
    int covered = 0;
    PutToken(out, from & kMask, CopyCode(best, &covered));
    at += static_cast<std::size_t>(covered);
  }
  PutToken(out, 0, 0);
}

void CLzss::Encode(CByteSource& in, CByteSink& out) {
  std::vector<std::uint8_t> data;
  std::uint8_t block[65536];
  while (std::size_t got = in.Read(block, sizeof block)) data.insert(data.end(), block, block + got);
  std::vector<std::uint8_t> packed;
  Encode(data.data(), data.size(), packed);
  out.Write(packed.data(), packed.size());
}

LzssResult CLzss::Decode(const std::uint8_t* in, std::size_t n, std::vector<std::uint8_t>& out, std::int64_t limit) {
  LzssResult result;
  result.status = LzssStatus::Truncated;
  if (limit < 0) limit = 0;
  // Three bytes give at most 64: the output's bound, whatever the limit says.
  const std::int64_t bound = std::min<std::int64_t>(limit, static_cast<std::int64_t>(n / 3 * 64 + n % 3 + 64));
  const std::size_t base = out.size();
  out.resize(base + static_cast<std::size_t>(bound));
  std::uint8_t* o = out.data() + base;
  std::int64_t done = 0;
  std::size_t pos = 0;
  while (pos < n) {
    if (in[pos] != kEscape) {
      // A run of literals up to the next escape.
      const void* escape = std::memchr(in + pos, kEscape, n - pos);
      const std::size_t end = escape ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(escape) - in) : n;
      std::size_t run = end - pos;
      const bool fits = static_cast<std::int64_t>(run) <= limit - done;
      if (!fits) run = static_cast<std::size_t>(limit - done);
      if (run > 0) std::memcpy(o + done, in + pos, run);  // o is null while nothing fits
      done += static_cast<std::int64_t>(run);
      pos += run;
      if (!fits) {
        ++pos;  // the literal that did not fit
        result.status = LzssStatus::TooLong;
        break;
      }
      continue;
    }
    if (pos + 2 >= n) {
      ++pos;  // the escape; a cut-off code does not count
      break;
    }
    const int value = in[pos + 1] | in[pos + 2] << 8;
    pos += 3;
    const int code = value & 15;
    if (code == 0) {
      result.status = LzssStatus::Ok;
      break;
    }
    if (code == 1) {
      if (done >= limit) {
        result.status = LzssStatus::TooLong;
        break;
      }
      o[done++] = kEscape;
      continue;
    }
    // The ring position names the latest byte at that position; before the start
    // the ring holds zeros.
    int length = CopyLength(code);
    const bool fits = length <= limit - done;
    if (!fits) length = static_cast<int>(limit - done);
    std::int64_t distance = (done - (value >> 4)) & kMask;
    if (distance == 0) distance = CLzss::kRingSize;
    std::uint8_t* dest = o + done;
    if (done >= distance && distance >= length) {
      std::memcpy(dest, dest - distance, static_cast<std::size_t>(length));
    } else {
      for (int i = 0; i < length; ++i) {
        const std::int64_t at = done + i;
        dest[i] = at >= distance ? o[at - distance] : 0;
      }
    }
    done += length;
    if (!fits) {
      result.status = LzssStatus::TooLong;
      break;
    }
  }
  out.resize(base + static_cast<std::size_t>(done));
  result.produced = done;
  result.consumed = static_cast<std::int64_t>(pos);
  return result;
}

LzssResult CLzss::Decode(CByteSource& in, CByteSink& out, std::int64_t limit) {
  std::vector<std::uint8_t> packed;
  std::uint8_t block[65536];
  while (std::size_t got = in.Read(block, sizeof block)) packed.insert(packed.end(), block, block + got);
  std::vector<std::uint8_t> data;
  const LzssResult result = Decode(packed.data(), packed.size(), data, limit);
  out.Write(data.data(), data.size());
  return result;
}
