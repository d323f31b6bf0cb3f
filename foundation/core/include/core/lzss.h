// The backup's own LZSS coder: a ring of 4096 bytes with 64 bytes of look-ahead
// and three-byte tokens introduced by 0x01 (end mark, a literal 0x01, copies of
// 4-15, 32 or 64 bytes from a ring position). The encoder finds the longest
// match among the earlier token starts of the last 4032 bytes (never ring
// position 0) through a binary search tree over them; of several equally long
// matches it takes the nearest. Both directions stream through fixed buffers,
// so a file of any size needs the same small memory.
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
  static constexpr int kHashBits = 16;  // of the tree roots, by the first four bytes

  CLzss();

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
  class Window;

  int Insert(const std::uint8_t* base, std::int64_t origin, std::int64_t at, int limit, std::int64_t* from);
  int Search(const std::uint8_t* base, std::int64_t origin, std::int64_t at, int limit, std::int64_t* from) const;

  // The tree: positions are counted across the files this coder has encoded,
  // each file starting on a ring boundary at least a ring behind the last, so
  // what an earlier file left is out of reach without clearing anything.
  std::vector<std::int64_t> root_;   // by hash of the first four bytes
  std::vector<std::int64_t> left_;   // by ring position: the smaller strings
  std::vector<std::int64_t> right_;  // and the greater ones
  std::int64_t next_start_ = 2 * kRingSize;
  std::vector<std::uint8_t> in_;   // the encoder's window, the decoder's input block
  std::vector<std::uint8_t> out_;  // the encoder's output block, the decoder's history
};
