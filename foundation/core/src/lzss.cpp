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
constexpr std::int64_t kWindow = CLzss::kRingSize - CLzss::kLookAhead;  // oldest source distance
constexpr std::int64_t kNone = -(std::int64_t{1} << 40);                 // never within the window
constexpr std::size_t kBlock = 1 << 16;                                  // bytes per read and write
// The decoder's output block: a file of up to 1 MB goes to the sink in one
// write, which the file system syncs faster than the same bytes in pieces.
constexpr std::size_t kOutBlock = 1 << 20;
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

// Tokens collected in a block and handed to the sink when it fills.
class TokenWriter {
 public:
  TokenWriter(std::vector<std::uint8_t>& block, CByteSink& sink) : block_(block), sink_(sink) { block_.clear(); }
  void Token(int position, int code) {
    const int value = position << 4 | code;
    Put(kEscape);
    Put(static_cast<std::uint8_t>(value & 0xFF));
    Put(static_cast<std::uint8_t>(value >> 8));
  }
  void Literal(std::uint8_t c) {
    if (c == kEscape) Token(0, 1);
    else Put(c);
  }
  void Flush() {
    if (!block_.empty()) sink_.Write(block_.data(), block_.size());
    block_.clear();
  }

 private:
  void Put(std::uint8_t c) {
    block_.push_back(c);
    if (block_.size() >= kBlock) Flush();
  }
  std::vector<std::uint8_t>& block_;
  CByteSink& sink_;
};

// Appends to a vector without copying through a block.
class VectorSink : public CByteSink {
 public:
  explicit VectorSink(std::vector<std::uint8_t>& out) : out_(out) {}
  void Write(const std::uint8_t* data, std::size_t n) override { out_.insert(out_.end(), data, data + n); }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace

CLzss::CLzss() : root_(std::size_t{1} << kHashBits, kNone), left_(kRingSize, kNone), right_(kRingSize, kNone) {}

// Each tree holds the token starts with one hash of their first four bytes,
// ordered by the (at most 64) bytes that follow them, every node newer than the
// nodes below it. Inserting at walks from the root down, splitting the tree
// into the strings below and above it, which become its two subtrees; the
// longest match lies on that path, and the nearest of the longest is the first
// found. A node out of the window ends the walk: all below it are older. A node
// that matches all limit bytes is replaced, being no better than the new one.
int CLzss::Insert(const std::uint8_t* base, std::int64_t origin, std::int64_t at, int limit, std::int64_t* from) {
  const std::uint8_t* current = base + (at - origin);
  std::int64_t& root = root_[Hash4(current)];
  std::int64_t node = root;
  root = at;
  std::int64_t* below = &left_[at & kMask];
  std::int64_t* above = &right_[at & kMask];
  int below_length = 0, above_length = 0, best = 0;
  for (;;) {
    if (at - node > kWindow) {
      *below = *above = kNone;
      return best;
    }
    const std::uint8_t* source = base + (node - origin);
    int length = std::min(below_length, above_length);
    length += MatchLength(source + length, current + length, limit - length);
    const int slot = static_cast<int>(node & kMask);
    if (length > best) {
      best = length;
      *from = node;
      if (length == limit) {
        *below = left_[slot];
        *above = right_[slot];
        return best;
      }
    }
    if (source[length] < current[length]) {
      *below = node;
      below = &right_[slot];
      node = *below;
      below_length = length;
    } else {
      *above = node;
      above = &left_[slot];
      node = *above;
      above_length = length;
    }
  }
}

// The same walk without changing the tree, for a position that may not become
// a source (ring position 0).
int CLzss::Search(const std::uint8_t* base, std::int64_t origin, std::int64_t at, int limit,
                  std::int64_t* from) const {
  const std::uint8_t* current = base + (at - origin);
  std::int64_t node = root_[Hash4(current)];
  int below_length = 0, above_length = 0, best = 0;
  while (at - node <= kWindow) {
    const std::uint8_t* source = base + (node - origin);
    int length = std::min(below_length, above_length);
    length += MatchLength(source + length, current + length, limit - length);
    if (length > best) {
      best = length;
      *from = node;
      if (length == limit) break;
    }
    const int slot = static_cast<int>(node & kMask);
    if (source[length] < current[length]) {
      node = right_[slot];
      below_length = length;
    } else {
      node = left_[slot];
      above_length = length;
    }
  }
  return best;
}

void CLzss::Encode(const std::uint8_t* data, std::size_t n, std::vector<std::uint8_t>& out) {
  CMemorySource in(data, n);
  VectorSink sink(out);
  Encode(in, sink);
}

// The window holds the bytes from origin on: at least a ring behind the current
// position (every source with its 64 bytes) and the look-ahead; it moves down
// when a block no longer fits behind it.
void CLzss::Encode(CByteSource& in, CByteSink& out) {
  const std::int64_t start = next_start_;
  const std::size_t capacity = kRingSize + kLookAhead + kBlock;
  in_.resize(capacity);
  std::uint8_t* window = in_.data();
  std::int64_t origin = start, end = start;
  bool eof = false;
  auto fill = [&](std::int64_t at) {
    if (static_cast<std::size_t>(end - origin) + kBlock > capacity) {
      const std::int64_t keep = std::max(origin, at - kRingSize);
      std::memmove(window, window + (keep - origin), static_cast<std::size_t>(end - keep));
      origin = keep;
    }
    const std::size_t room = capacity - static_cast<std::size_t>(end - origin);
    const std::size_t got = in.Read(window + (end - origin), room);
    end += static_cast<std::int64_t>(got);
    eof = got == 0;
  };
  TokenWriter writer(out_, out);
  fill(start);
  if (end > start) writer.Literal(window[0]);  // the first byte has no earlier source
  for (std::int64_t at = start + 1; !eof || at < end;) {
    if (!eof && end - at < kLookAhead) {
      fill(at);
      continue;
    }
    const int limit = static_cast<int>(std::min<std::int64_t>(kLookAhead, end - at));
    int best = 0;
    std::int64_t from = 0;
    if (limit >= kMinCopy) {
      best = ((at - start) & kMask) != 0 ? Insert(window, origin, at, limit, &from)
                                        : Search(window, origin, at, limit, &from);
    }
    if (best < kMinCopy) {
      writer.Literal(window[at - origin]);
      ++at;
      continue;
    }
    int covered = 0;
    writer.Token(static_cast<int>((from - start) & kMask), CopyCode(best, &covered));
    at += covered;
  }
  writer.Token(0, 0);
  writer.Flush();
  next_start_ = (end + 2 * kRingSize) & ~std::int64_t{kMask};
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

namespace {

// The output side of a streaming decode: the last ring of bytes produced (the
// copies' sources) followed by the new bytes, handed to the sink a block at a
// time. Its buffer is the coder's, kept from one stream to the next.
class History {
 public:
  History(CByteSink& sink, std::vector<std::uint8_t>& bytes) : sink_(sink), bytes_(bytes) {
    bytes_.resize(CLzss::kRingSize + kOutBlock);
  }

  // Room for at least n more bytes.
  void Reserve(std::size_t n) {
    if (fill_ + n > bytes_.size()) Flush();
  }
  std::size_t Room() const { return bytes_.size() - fill_; }
  std::uint8_t* Cursor() { return bytes_.data() + fill_; }
  // The n bytes written at the cursor are produced.
  void Advance(std::size_t n) {
    fill_ += n;
    done_ += static_cast<std::int64_t>(n);
  }
  void Append(const std::uint8_t* data, std::size_t n) {
    std::memcpy(Cursor(), data, n);
    Advance(n);
  }
  void Copy(std::int64_t distance, int length) {
    std::uint8_t* dest = Cursor();
    if (done_ >= distance && distance >= length) {
      std::memcpy(dest, dest - distance, static_cast<std::size_t>(length));
    } else {
      for (int i = 0; i < length; ++i) dest[i] = done_ + i >= distance ? dest[i - distance] : 0;
    }
    Advance(static_cast<std::size_t>(length));
  }
  void Flush() {
    if (fill_ > flushed_) sink_.Write(bytes_.data() + flushed_, fill_ - flushed_);
    if (fill_ > static_cast<std::size_t>(CLzss::kRingSize)) {
      std::memmove(bytes_.data(), bytes_.data() + fill_ - CLzss::kRingSize, CLzss::kRingSize);
      fill_ = CLzss::kRingSize;
    }
    flushed_ = fill_;
  }
  std::int64_t done() const { return done_; }

 private:
  CByteSink& sink_;
  std::vector<std::uint8_t>& bytes_;
  std::size_t fill_ = 0;     // bytes held
  std::size_t flushed_ = 0;  // of which already handed to the sink
  std::int64_t done_ = 0;    // bytes produced in all
};

// The input side: a block of the source with at least the three bytes of a
// token at hand whenever the source still has them, in the coder's buffer.
class Input {
 public:
  Input(CByteSource& in, std::vector<std::uint8_t>& bytes) : in_(in), bytes_(bytes) { bytes_.resize(kBlock + 2); }
  // At least n bytes at hand, or all the source has left.
  std::size_t Want(std::size_t n) {
    if (end_ - pos_ < n && !eof_) {
      std::memmove(bytes_.data(), bytes_.data() + pos_, end_ - pos_);
      end_ -= pos_;
      pos_ = 0;
      while (end_ < n && !eof_) {
        const std::size_t got = in_.Read(bytes_.data() + end_, bytes_.size() - end_);
        end_ += got;
        eof_ = got == 0;
      }
    }
    return end_ - pos_;
  }
  const std::uint8_t* at() const { return bytes_.data() + pos_; }
  void Take(std::size_t n) {
    pos_ += n;
    consumed_ += static_cast<std::int64_t>(n);
  }
  std::int64_t consumed() const { return consumed_; }

 private:
  CByteSource& in_;
  std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0, end_ = 0;
  bool eof_ = false;
  std::int64_t consumed_ = 0;
};

constexpr std::uint64_t kOnes = 0x0101010101010101ull;

// Whether one of the eight bytes is the escape.
bool HasEscape(std::uint64_t word) {
  const std::uint64_t x = word ^ (kOnes * kEscape);
  return ((x - kOnes) & ~x & (kOnes << 7)) != 0;
}

// A copy of length (at most kLookAhead) bytes from distance behind dest, with
// kLookAhead bytes of room: from far enough behind it goes in whole pieces that
// each read only bytes already written, and may write past its end.
void CopyBack(std::uint8_t* dest, std::int64_t distance, int length) {
  const std::uint8_t* from = dest - distance;
  if (distance >= CLzss::kLookAhead) {
    std::memcpy(dest, from, CLzss::kLookAhead);
  } else if (distance >= 16) {
    for (int i = 0; i < length; i += 16) std::memcpy(dest + i, from + i, 16);
  } else {
    for (int i = 0; i < length; ++i) dest[i] = from[i];
  }
}

// The common case with its state in registers: whole tokens while neither the
// input at hand, nor the output's room, nor the limit can end within the next
// one. Stops after the end mark (true), or where the careful loop must go on:
// near those ends, or at a copy that reaches back before the start.
bool FastTokens(Input& in, std::size_t have, History& out, std::int64_t limit) {
  const std::int64_t room = std::min<std::int64_t>(static_cast<std::int64_t>(out.Room()), limit - out.done());
  if (room < 2 * CLzss::kLookAhead || have < 8) return false;
  const std::uint8_t* const first = in.at();
  const std::uint8_t* const last = first + have - 8;  // eight bytes can be read below it
  const std::uint8_t* ip = first;
  std::uint8_t* const start = out.Cursor();
  std::uint8_t* const stop = start + room - CLzss::kLookAhead;  // one more step of at most 64 fits
  std::uint8_t* op = start;
  bool ended = false;
  while (ip <= last && op <= stop) {
    std::uint64_t word;
    std::memcpy(&word, ip, 8);
    if (!HasEscape(word)) {
      std::memcpy(op, &word, 8);
      ip += 8;
      op += 8;
      continue;
    }
    if (*ip != kEscape) {
      *op++ = *ip++;
      continue;
    }
    const int value = ip[1] | ip[2] << 8;
    const int code = value & 15;
    if (code == 0) {
      ip += 3;
      ended = true;
      break;
    }
    if (code == 1) {
      ip += 3;
      *op++ = kEscape;
      continue;
    }
    const std::int64_t done = out.done() + (op - start);
    std::int64_t distance = (done - (value >> 4)) & kMask;
    if (distance == 0) distance = CLzss::kRingSize;
    if (distance > done) break;
    const int length = CopyLength(code);
    CopyBack(op, distance, length);
    ip += 3;
    op += length;
  }
  in.Take(static_cast<std::size_t>(ip - first));
  out.Advance(static_cast<std::size_t>(op - start));
  return ended;
}

// One stream decoded token by token, with the same counts as the decoder over
// a block in memory.
LzssStatus Run(Input& in, History& out, std::int64_t limit) {
  for (;;) {
    out.Reserve(2 * CLzss::kLookAhead);
    std::size_t have = in.Want(CLzss::kLookAhead);
    if (FastTokens(in, have, out, limit)) return LzssStatus::Ok;
    out.Reserve(CLzss::kLookAhead);
    have = in.Want(3);
    if (have == 0) return LzssStatus::Truncated;
    if (in.at()[0] != kEscape) {
      const void* escape = std::memchr(in.at(), kEscape, have);
      std::size_t run = escape ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(escape) - in.at()) : have;
      run = std::min(run, out.Room());
      const bool fits = static_cast<std::int64_t>(run) <= limit - out.done();
      if (!fits) run = static_cast<std::size_t>(limit - out.done());
      out.Append(in.at(), run);
      in.Take(run);
      if (!fits) {
        in.Take(1);  // the literal that did not fit
        return LzssStatus::TooLong;
      }
      continue;
    }
    if (have < 3) {
      in.Take(1);  // the escape; a cut-off code does not count
      return LzssStatus::Truncated;
    }
    const int value = in.at()[1] | in.at()[2] << 8;
    in.Take(3);
    const int code = value & 15;
    if (code == 0) return LzssStatus::Ok;
    if (code == 1) {
      if (out.done() >= limit) return LzssStatus::TooLong;
      out.Append(&kEscape, 1);
      continue;
    }
    int length = CopyLength(code);
    const bool fits = length <= limit - out.done();
    if (!fits) length = static_cast<int>(limit - out.done());
    std::int64_t distance = (out.done() - (value >> 4)) & kMask;
    if (distance == 0) distance = CLzss::kRingSize;
    out.Copy(distance, length);
    if (!fits) return LzssStatus::TooLong;
  }
}

}  // namespace

// Reads the source ahead, so in may be left past the stream's end.
LzssResult CLzss::Decode(CByteSource& in, CByteSink& out, std::int64_t limit) {
  Input input(in, in_);
  History history(out, out_);
  LzssResult result;
  result.status = Run(input, history, std::max<std::int64_t>(limit, 0));
  history.Flush();
  result.consumed = input.consumed();
  result.produced = history.done();
  return result;
}
