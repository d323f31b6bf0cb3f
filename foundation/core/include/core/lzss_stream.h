// Byte sources and sinks that the LZSS coder and the backup read from and write
// to: a file, a block in memory, or a sink that only counts and sums.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/file.h"

class CByteSource {
 public:
  virtual ~CByteSource() = default;
  // Reads up to n bytes; 0 only at the end. File errors throw plat::FileException.
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t n) = 0;
};

class CByteSink {
 public:
  virtual ~CByteSink() = default;
  // Takes all n bytes. File errors throw plat::FileException.
  virtual void Write(const std::uint8_t* data, std::size_t n) = 0;
};

// Reads from the current position of an open file.
class CFileSource : public CByteSource {
 public:
  explicit CFileSource(plat::File& file) : file_(file) {}
  std::size_t Read(std::uint8_t* buffer, std::size_t n) override;

 private:
  plat::File& file_;
};

// Writes at the current position of an open file.
class CFileSink : public CByteSink {
 public:
  explicit CFileSink(plat::File& file) : file_(file) {}
  void Write(const std::uint8_t* data, std::size_t n) override;

 private:
  plat::File& file_;
};

// Reads a block of memory that outlives the source.
class CMemorySource : public CByteSource {
 public:
  CMemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit CMemorySource(const std::vector<std::uint8_t>& data) : CMemorySource(data.data(), data.size()) {}
  std::size_t Read(std::uint8_t* buffer, std::size_t n) override;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Appends to a vector.
class CMemorySink : public CByteSink {
 public:
  void Write(const std::uint8_t* data, std::size_t n) override;
  std::vector<std::uint8_t> bytes;
};

// Keeps only the count of the bytes and their 8-bit sum.
class CSumSink : public CByteSink {
 public:
  void Write(const std::uint8_t* data, std::size_t n) override;
  std::int64_t count = 0;
  std::uint8_t sum = 0;
};

// The 8-bit sum (modulo 256) of a block.
std::uint8_t ByteSum(const std::uint8_t* data, std::size_t n, std::uint8_t start = 0);
