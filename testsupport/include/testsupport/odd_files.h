// Test support: what may stand in a file's place when the user chose it or
// another program wrote it, and a reader must refuse without waiting or reading
// without end: a FIFO, a link to /dev/zero, a folder, a sparse file of 3 GB.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct OddFile {
  const char* what;
  std::function<bool(const std::string& path)> make;  // false when it could not be made
  bool too_large;  // refused for its size rather than its kind
};

// Makes the file at path (new, or keeping the bytes it holds) sparse up to the
// given size, as `truncate -s` does.
inline bool MakeSparseFile(const std::string& path, std::uintmax_t size) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) std::ofstream(path, std::ios::binary).flush();
  std::filesystem::resize_file(path, size, ec);
  return !ec;
}

inline std::vector<OddFile> OddFiles() {
  return {
      {"FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, false},
      {"link to /dev/zero",
       [](const std::string& p) {
         std::error_code ec;
         std::filesystem::create_symlink("/dev/zero", p, ec);
         return !ec;
       },
       false},
      {"folder", [](const std::string& p) { return std::filesystem::create_directory(p); }, false},
      {"sparse file of 3 GB", [](const std::string& p) { return MakeSparseFile(p, std::uintmax_t{3} << 30); },
       true},
  };
}

// Removes whatever stands at path (a file, a link, a FIFO, a folder).
inline void RemoveOddFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

}  // namespace testsupport
