// The first LZSS coder of the backup, kept beside the tests and the benchmark as
// the reference that the fast coder must agree with: the same token stream
// format, a binary search tree over the token start positions, byte-wise
// comparisons, and a decoder that writes its ring one byte at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lzss.h"
#include "core/lzss_stream.h"

class CLzssReference {
 public:
  static constexpr int kRingSize = 4096;
  static constexpr int kLookAhead = 64;
  static constexpr std::size_t kBufferSize = 10000;

  // Compresses all of in to out, ending with the end mark. File errors of either
  // side throw plat::FileException.
  void Encode(CByteSource& in, CByteSink& out);

  // Decodes one stream from in up to its end mark, producing at most limit bytes.
  // Reads in through its buffer, so in may be left past the stream's end: the
  // caller positions it by the consumed count.
  LzssResult Decode(CByteSource& in, CByteSink& out, std::int64_t limit);

 private:
  static constexpr int kNone = -1;
  static constexpr int kRoot = kRingSize;

  void InitTree();
  void InsertNode(int r, int length);
  void DeleteNode(int p);
  void Link(int node, int parent);
  void PutRing(int pos, std::uint8_t c);

  int GetByte();
  void PutByte(std::uint8_t c);
  void PutToken(int position, int code);
  void PutLiteral(std::uint8_t c);
  void Flush();
  bool Emit(std::uint8_t c, LzssResult& result, std::int64_t limit, int& pos);

  // Search tree: node i is ring position i, node kRoot the root.
  std::int16_t parent_[kRingSize + 1];
  std::int16_t left_[kRingSize + 1];
  std::int16_t right_[kRingSize + 1];
  int match_position_ = 0;
  int match_length_ = 0;

  // The ring; its first kLookAhead bytes repeat behind its end so a comparison
  // never has to wrap.
  std::uint8_t ring_[kRingSize + kLookAhead];

  CByteSource* in_ = nullptr;
  std::uint8_t in_buffer_[kBufferSize];
  std::size_t in_pos_ = 0;
  std::size_t in_end_ = 0;
  CByteSink* out_ = nullptr;
  std::uint8_t out_buffer_[kBufferSize];
  std::size_t out_pos_ = 0;
};
