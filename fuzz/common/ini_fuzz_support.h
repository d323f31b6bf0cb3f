// What the INI and settings fuzz targets share besides the common scaffolding:
// the input split into lines, the plain-value check and the check that a
// rewrite left no file behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_support.h"

namespace fuzzsupport {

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

// Aborts when the folder holds anything but the settings file "data.ini".
inline void CheckOnlySettingsFile(const std::filesystem::path& folder) {
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().filename() != "data.ini") Fail("left behind: " + e.path().string());
  }
}

}  // namespace fuzzsupport
