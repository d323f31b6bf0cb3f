// What the INI and settings fuzz targets share: a scratch folder of their own,
// the input split into lines, the plain-value check and the abort on a finding.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace fuzzsupport {

// A new folder below the temporary one, named by the prefix and a random part;
// made once per process.
inline const std::filesystem::path& ScratchFolder(const std::string& prefix) {
  static const std::filesystem::path folder = [&prefix] {
    std::random_device random;
    std::filesystem::path f =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

// The next line of rest (without its line feed); rest moves behind it.
inline std::string_view TakeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

// Printable ASCII without blanks at either end: what the INI engine gives back unchanged.
inline bool IsPlain(std::string_view v) {
  for (char c : v) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return v.empty() || (v.front() != ' ' && v.back() != ' ');
}

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// Aborts when the folder holds anything but the settings file "data.ini".
inline void CheckOnlySettingsFile(const std::filesystem::path& folder) {
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().filename() != "data.ini") Fail("left behind: " + e.path().string());
  }
}

}  // namespace fuzzsupport
