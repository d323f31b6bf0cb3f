// Feeds arbitrary bytes to the INI engine. The input's first three lines are a
// section, a key and a value, the rest is the settings file. The target reads the
// key, writes the value and reads it back, and aborts when a plain value does not
// come back as written or the rewrite left a file behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "platform/ini.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::random_device random;
    fs::path f = fs::temp_directory_path() / ("fuzz_ini_" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

// The next line of rest (without its line feed); rest moves behind it.
std::string_view TakeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

// Printable ASCII without blanks at either end: what a read gives back unchanged.
bool IsPlain(std::string_view v) {
  for (char c : v) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return v.empty() || (v.front() != ' ' && v.back() != ' ');
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Folder();
  std::atexit([] { fs::remove_all(Folder()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string section(TakeLine(rest));
  const std::string key(TakeLine(rest));
  const std::string value(TakeLine(rest));
  const std::string path = (Folder() / "data.ini").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
  }
  plat::GetProfileString(path, section, key, value, 7);
  if (plat::WriteProfileString(path, section, key, value) && IsPlain(value)) {
    const std::string back = plat::GetProfileString(path, section, key, "\x01", value.size() + 1);
    if (back != value) Fail("value read back as \"" + back + "\", written \"" + value + "\"");
  }
  for (const fs::directory_entry& e : fs::directory_iterator(Folder())) {
    if (e.path().filename() != "data.ini") Fail("left behind: " + e.path().string());
  }
  return 0;
}
