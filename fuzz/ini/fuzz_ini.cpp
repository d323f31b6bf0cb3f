// Feeds arbitrary bytes to the INI engine. The input's first three lines are a
// section, a key and a value, the rest is the settings file. The target reads the
// key, writes the value and reads it back, and aborts when a plain value does not
// come back as written or the rewrite left a file behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "../common/ini_fuzz_support.h"
#include "platform/ini.h"

namespace fs = std::filesystem;

namespace {

using fuzzsupport::Fail;
using fuzzsupport::IsPlain;
using fuzzsupport::TakeLine;

const fs::path& Folder() { return fuzzsupport::ScratchFolder("fuzz_ini_"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string section(TakeLine(rest));
  const std::string key(TakeLine(rest));
  const std::string value(TakeLine(rest));
  const std::string path = (Folder() / "data.ini").string();
  fuzzsupport::WriteAll(path, rest);
  plat::GetProfileString(path, section, key, value, 7);
  if (plat::WriteProfileString(path, section, key, value) && IsPlain(value)) {
    const std::string back = plat::GetProfileString(path, section, key, "\x01", value.size() + 1);
    if (back != value) Fail("value read back as \"" + back + "\", written \"" + value + "\"");
  }
  fuzzsupport::CheckOnlySettingsFile(Folder());
  return 0;
}
