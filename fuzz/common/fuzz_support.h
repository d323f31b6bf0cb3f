// What the fuzz targets share: a scratch folder of their own that goes away at
// exit, whole files written and read back, and the abort with a message on a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace fuzzsupport {

// A new folder below the temporary one, named by the prefix and a random part;
// made once per process and removed with all in it when the process ends.
inline const std::filesystem::path& ScratchFolder(const std::string& prefix) {
  static const std::filesystem::path folder = [&prefix] {
    std::random_device random;
    std::filesystem::path f =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(f);
    return f;
  }();
  // Registered after the folder is made, so it runs while the path still exists.
  [[maybe_unused]] static const int removal = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  return folder;
}

// Replaces the file's content by the bytes.
inline void WriteAll(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace fuzzsupport
