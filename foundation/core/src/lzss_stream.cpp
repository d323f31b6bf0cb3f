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

// Thirty-two byte lanes, each adding modulo 256 on its own: the compiler turns
// the inner loop into a few vector adds.
std::uint8_t ByteSum(const std::uint8_t* data, std::size_t n, std::uint8_t start) {
  constexpr std::size_t kLanes = 32;
  std::uint8_t lanes[kLanes] = {};
  std::size_t i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    for (std::size_t k = 0; k < kLanes; ++k) lanes[k] = static_cast<std::uint8_t>(lanes[k] + data[i + k]);
  }
  unsigned sum = start;
  for (const std::uint8_t lane : lanes) sum += lane;
  for (; i < n; ++i) sum += data[i];
  return static_cast<std::uint8_t>(sum);
}
