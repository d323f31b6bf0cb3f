// A second running copy of the program in a test: its own store on one of the
// data folder's files, and the mark of a change it made later than this copy's
// last look at the file (a write by another process a moment later), or within
// the same tick of the file system's clock as the change before.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "core/record_store.h"

namespace testenv {

template <class Record>
class OtherCopy : public CDatenDatei {
 public:
  explicit OtherCopy(const char* file, int keep = 0, int append_at_end = 0) {
    SetControlSize(Record::kStoredSize);
    Record prototype;
    Setup(prototype, 8192, file, keep, append_at_end);
  }
  // Closes the file and dates its last change two seconds later.
  void Later() {
    Reset();
    const std::filesystem::path path = GetPath();
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
  }
  // Runs this copy's write so that the file's stamp stays as it was before: its
  // modification time is set back to the file's own time before the write
  // (when the write kept the file's length), as a writer that keeps the times
  // of the files it changes does.
  template <class Write>
  void InOneTick(Write write) {
    const std::filesystem::path path = GetPath();
    const std::uintmax_t length = std::filesystem::file_size(path);
    const std::filesystem::file_time_type mtime = std::filesystem::last_write_time(path);
    write(*this);
    if (std::filesystem::file_size(path) == length) std::filesystem::last_write_time(path, mtime);
  }
};

}  // namespace testenv
