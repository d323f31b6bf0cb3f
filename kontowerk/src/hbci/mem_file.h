// A growable in-memory byte file with one read/write position: the form in which
// messages, answers, statement data and payment files travel through the banking
// library. Messages carry the PIN and TAN, so every buffer it drops is wiped.
#pragma once

#include <cstddef>
#include <string_view>

#include "hbci/wiped_bytes.h"

class MemFile {
 public:
  MemFile() = default;
  explicit MemFile(std::string_view bytes) : data_(bytes) {}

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
  // Empties the file (wiping its bytes) and sets the position to 0.
  void Clear() {
    data_.Clear();
    pos_ = 0;
  }

  std::string_view Bytes() const { return data_.View(); }

 private:
  WipedBytes data_;
  std::size_t pos_ = 0;
};
