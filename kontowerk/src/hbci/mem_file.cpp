// In-memory byte file.
#include "hbci/mem_file.h"

#include <algorithm>
#include <cstring>

// Reads and writes share one position, and each moves it by the bytes handled. Bytes past the end
// are appended: 5 bytes written at position 8 of 10 replace 2 and leave 13.
void MemFile::Write(std::string_view bytes) {
  if (pos_ == data_.size()) {
    data_.Append(bytes);
  } else {
    std::size_t overlap = std::min(bytes.size(), data_.size() - pos_);
    data_.Replace(pos_, overlap, bytes);
  }
  pos_ += bytes.size();
}

std::size_t MemFile::Read(void* buffer, std::size_t n) {
  std::size_t count = std::min(n, Remaining());
  if (count > 0) std::memcpy(buffer, data_.data() + pos_, count);
  pos_ += count;
  return count;
}

bool MemFile::ReadByte(unsigned char* c) {
  if (pos_ >= data_.size()) return false;
  *c = static_cast<unsigned char>(data_.data()[pos_++]);
  return true;
}
