// A growable in-memory byte file with one read/write position: the form in which
// messages, answers, statement data and payment files travel through the banking
// library.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class MemFile {
 public:
  MemFile() = default;
  explicit MemFile(std::string bytes) : data_(std::move(bytes)) {}

  // Writes at the position, overwriting and extending; the position moves on.
  void Write(std::string_view bytes);
  void Write(const void* bytes, std::size_t n) { Write(std::string_view(static_cast<const char*>(bytes), n)); }
  // Reads up to n bytes from the position; fewer at the end.
  std::size_t Read(void* buffer, std::size_t n);
  // One byte from the position; false at the end.
  bool ReadByte(unsigned char* c);

  void SeekToBegin() { pos_ = 0; }
  void SeekToEnd() { pos_ = data_.size(); }
  std::size_t Position() const { return pos_; }
  std::size_t Length() const { return data_.size(); }
  std::size_t Remaining() const { return data_.size() - pos_; }
  // Empties the file and sets the position to 0.
  void Clear() { data_.clear(); pos_ = 0; }

  const std::string& Bytes() const { return data_; }

 private:
  std::string data_;
  std::size_t pos_ = 0;
};
