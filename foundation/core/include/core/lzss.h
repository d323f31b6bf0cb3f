// The backup's own LZSS coder: a ring of 4096 bytes with 64 bytes of look-ahead
// and three-byte tokens introduced by 0x01 (end mark, a literal 0x01, copies of
// 4-15, 32 or 64 bytes from a ring position). The encoder finds the longest
// earlier match among the token start positions of the last 4032 bytes through
// hash chains over the block in memory; the decoder copies literal runs and
// matches in bulk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/lzss_stream.h"

enum class LzssStatus {
  Ok,         // the end mark was read
  Truncated,  // the input ended before the end mark
  TooLong,    // the data would have grown beyond the limit
};

struct LzssResult {
  LzssStatus status = LzssStatus::Ok;
  std::int64_t consumed = 0;  // compressed bytes read, end mark included
  std::int64_t produced = 0;  // bytes written to the output
};

class CLzss {
 public:
  static constexpr int kRingSize = 4096;
  static constexpr int kLookAhead = 64;
  static constexpr int kHashBits = 14;  // of the encoder's chain heads

  // Compresses n bytes and appends them to out, ending with the end mark.
  void Encode(const std::uint8_t* data, std::size_t n, std::vector<std::uint8_t>& out);
  // Compresses all of in to out. File errors of either side throw
  // plat::FileException.
  void Encode(CByteSource& in, CByteSink& out);

  // Decodes one stream from the n bytes at in up to its end mark, appending at
  // most limit bytes to out.
  LzssResult Decode(const std::uint8_t* in, std::size_t n, std::vector<std::uint8_t>& out, std::int64_t limit);
  // Decodes one stream from in to out. Reads in ahead, so in may be left past the
  // stream's end: the caller positions it by the consumed count.
  LzssResult Decode(CByteSource& in, CByteSink& out, std::int64_t limit);

 private:
  // Earlier token starts with the same first bytes: head by hash, prev by position
  // in the ring; -1 ends a chain.
  struct Chain {
    std::int32_t head[1 << kHashBits];
    std::int32_t prev[kRingSize];
  };
  struct Match {
    int length = 0;
    int covered = 0;  // the bytes a copy of that length covers
    std::int32_t from = 0;
  };

  void Walk(const Chain& chain, std::uint32_t hash, const std::uint8_t* data, std::size_t at, int length, int tries,
            Match& match) const;
  int Longest(const std::uint8_t* data, std::size_t at, int length, int* from) const;
  void Insert(const std::uint8_t* data, std::size_t at, int length);

  Chain short_;  // first four bytes
  Chain long_;   // first eight bytes
};
