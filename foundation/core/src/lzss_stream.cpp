// Byte sources and sinks over files, memory and a counting sum.
#include "core/lzss_stream.h"

#include <algorithm>
#include <cstring>

std::size_t CFileSource::Read(std::uint8_t* buffer, std::size_t n) { return file_.Read(buffer, n); }

void CFileSink::Write(const std::uint8_t* data, std::size_t n) { file_.Write(data, n); }

std::size_t CMemorySource::Read(std::uint8_t* buffer, std::size_t n) {
  const std::size_t take = std::min(n, size_ - pos_);
  if (take > 0) std::memcpy(buffer, data_ + pos_, take);
  pos_ += take;
  return take;
}

void CMemorySink::Write(const std::uint8_t* data, std::size_t n) { bytes.insert(bytes.end(), data, data + n); }

void CSumSink::Write(const std::uint8_t* data, std::size_t n) {
  count += static_cast<std::int64_t>(n);
  sum = ByteSum(data, n, sum);
}

// Eight bytes at a time: each byte lane of the word adds modulo 256 on its own
// (the top bits are added apart so no carry crosses into the next lane).
std::uint8_t ByteSum(const std::uint8_t* data, std::size_t n, std::uint8_t start) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  std::uint64_t lanes = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    lanes = ((lanes & kLow7) + (word & kLow7)) ^ ((lanes ^ word) & kHigh);
  }
  unsigned sum = start;
  for (int lane = 0; lane < 8; ++lane) sum += static_cast<unsigned>(lanes >> (8 * lane)) & 0xFF;
  for (; i < n; ++i) sum += data[i];
  return static_cast<std::uint8_t>(sum);
}
