// The reference LZSS coder. The encoder keeps the token start positions of the
// last 4032 bytes in a binary search tree ordered by the bytes that follow them,
// so finding the longest earlier match costs one walk down the tree.
#include "lzss_reference.h"

#include <algorithm>

namespace {

constexpr int kMask = CLzssReference::kRingSize - 1;
constexpr int kMinCopy = 4;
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

}  // namespace

void CLzssReference::InitTree() {
  std::fill(std::begin(parent_), std::end(parent_), kNone);
  std::fill(std::begin(left_), std::end(left_), kNone);
  std::fill(std::begin(right_), std::end(right_), kNone);
}

void CLzssReference::PutRing(int pos, std::uint8_t c) {
  ring_[pos] = c;
  if (pos < kLookAhead) ring_[pos + kRingSize] = c;
}

void CLzssReference::Link(int node, int parent) {
  if (node != kNone) parent_[node] = static_cast<std::int16_t>(parent);
}

// Inserts position r and leaves the longest match of its next length bytes among
// the positions already in the tree in match_position_/match_length_. Position 0
// is never taken as a source. A node whose bytes equal r's for all length bytes
// is replaced by r, the newer of the two.
void CLzssReference::InsertNode(int r, int length) {
  const std::uint8_t* key = &ring_[r];
  match_length_ = 0;
  left_[r] = right_[r] = kNone;
  int p = kRoot;
  int cmp = 1;
  for (;;) {
    std::int16_t* child = cmp >= 0 ? &right_[p] : &left_[p];
    if (*child == kNone) {
      *child = static_cast<std::int16_t>(r);
      parent_[r] = static_cast<std::int16_t>(p);
      return;
    }
    p = *child;
    int i = 0;
    while (i < length && (cmp = key[i] - ring_[p + i]) == 0) ++i;
    if (i > match_length_ && p != 0) {
      match_position_ = p;
      match_length_ = i;
      if (i >= length) break;
    }
  }
  parent_[r] = parent_[p];
  left_[r] = left_[p];
  right_[r] = right_[p];
  Link(left_[p], r);
  Link(right_[p], r);
  std::int16_t* from = right_[parent_[p]] == p ? &right_[parent_[p]] : &left_[parent_[p]];
  *from = static_cast<std::int16_t>(r);
  parent_[p] = kNone;
}

void CLzssReference::DeleteNode(int p) {
  if (parent_[p] == kNone) return;
  int q;
  if (right_[p] == kNone) {
    q = left_[p];
  } else if (left_[p] == kNone) {
    q = right_[p];
  } else {
    q = left_[p];
    if (right_[q] != kNone) {
      while (right_[q] != kNone) q = right_[q];
      right_[parent_[q]] = left_[q];
      Link(left_[q], parent_[q]);
      left_[q] = left_[p];
      Link(left_[p], q);
    }
    right_[q] = right_[p];
    Link(right_[p], q);
  }
  Link(q, parent_[p]);
  std::int16_t* from = right_[parent_[p]] == p ? &right_[parent_[p]] : &left_[parent_[p]];
  *from = static_cast<std::int16_t>(q);
  parent_[p] = kNone;
}

int CLzssReference::GetByte() {
  if (in_pos_ == in_end_) {
    in_end_ = in_->Read(in_buffer_, kBufferSize);
    in_pos_ = 0;
    if (in_end_ == 0) return -1;
  }
  return in_buffer_[in_pos_++];
}

void CLzssReference::PutByte(std::uint8_t c) {
  if (out_pos_ == kBufferSize) Flush();
  out_buffer_[out_pos_++] = c;
}

void CLzssReference::Flush() {
  if (out_pos_ > 0) out_->Write(out_buffer_, out_pos_);
  out_pos_ = 0;
}

void CLzssReference::PutToken(int position, int code) {
  const int value = position << 4 | code;
  PutByte(kEscape);
  PutByte(static_cast<std::uint8_t>(value & 0xFF));
  PutByte(static_cast<std::uint8_t>(value >> 8));
}

void CLzssReference::PutLiteral(std::uint8_t c) {
  if (c == kEscape) {
    PutToken(0, 1);
  } else {
    PutByte(c);
  }
}

void CLzssReference::Encode(CByteSource& in, CByteSink& out) {
  in_ = &in;
  out_ = &out;
  in_pos_ = in_end_ = out_pos_ = 0;
  InitTree();
  // One byte to send and up to kLookAhead behind it.
  int length = 0;
  for (int c; length <= kLookAhead && (c = GetByte()) >= 0; ++length) PutRing(length, static_cast<std::uint8_t>(c));
  if (length > 0) {
    PutLiteral(ring_[0]);
    --length;
  }
  int r = 1;
  while (length > 0) {
    InsertNode(r, length);
    int consumed = 1;
    if (match_length_ < kMinCopy) {
      PutLiteral(ring_[r]);
    } else {
      PutToken(match_position_, CopyCode(match_length_, &consumed));
    }
    for (int i = 0; i < consumed; ++i) {
      const int s = (r + kLookAhead) & kMask;
      DeleteNode(s);
      const int c = GetByte();
      if (c >= 0) {
        PutRing(s, static_cast<std::uint8_t>(c));
      } else {
        --length;
      }
      r = (r + 1) & kMask;
    }
  }
  PutToken(0, 0);
  Flush();
}

// Writes one produced byte to the ring and the output; false when that would
// pass the limit.
bool CLzssReference::Emit(std::uint8_t c, LzssResult& result, std::int64_t limit, int& pos) {
  if (result.produced >= limit) {
    result.status = LzssStatus::TooLong;
    return false;
  }
  ring_[pos] = c;
  pos = (pos + 1) & kMask;
  PutByte(c);
  ++result.produced;
  return true;
}

LzssResult CLzssReference::Decode(CByteSource& in, CByteSink& out, std::int64_t limit) {
  in_ = &in;
  out_ = &out;
  in_pos_ = in_end_ = out_pos_ = 0;
  std::fill(std::begin(ring_), std::end(ring_), std::uint8_t{0});
  LzssResult result;
  result.status = LzssStatus::Truncated;
  int pos = 0;
  for (;;) {
    const int c = GetByte();
    if (c < 0) break;
    ++result.consumed;
    if (c != kEscape) {
      if (!Emit(static_cast<std::uint8_t>(c), result, limit, pos)) break;
      continue;
    }
    const int low = GetByte();
    const int high = low < 0 ? -1 : GetByte();
    if (high < 0) break;
    result.consumed += 2;
    const int value = low | high << 8;
    const int code = value & 15;
    if (code == 0) {
      result.status = LzssStatus::Ok;
      break;
    }
    if (code == 1) {
      if (!Emit(kEscape, result, limit, pos)) break;
      continue;
    }
    const int from = value >> 4;
    const int n = CopyLength(code);
    bool fits = true;
    for (int i = 0; i < n && fits; ++i) fits = Emit(ring_[(from + i) & kMask], result, limit, pos);
    if (!fits) break;
  }
  Flush();
  return result;
}
