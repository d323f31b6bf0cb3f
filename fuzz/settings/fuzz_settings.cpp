// Feeds arbitrary bytes to the settings object. The input's first line is a key,
// its second a value, the rest the settings file. The target reads the key in
// every form (text, number, multi-line, scrambled), then writes the value as a
// multi-line text and scrambled and reads it back; it aborts when "<br>" or the
// scrambling does not come back as written, or a write left a file behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "../common/ini_fuzz_support.h"
#include "core/ini_settings.h"
#include "core/settings_scramble.h"
#include "platform/codec.h"

namespace fs = std::filesystem;

namespace {

using fuzzsupport::Fail;
using fuzzsupport::IsPlain;
using fuzzsupport::TakeLine;

const fs::path& Folder() { return fuzzsupport::ScratchFolder("fuzz_settings_"); }

class FolderSettings : public CIniSettings {
 public:
  std::string GetFilePath() const override { return (Folder() / m_FileName).string(); }
};

void CheckRoundTrips(const std::string& text) {
  std::string without_cr;
  for (char c : text)
    if (c != '\r') without_cr += c;
  if (text.find("<br>") == std::string::npos && BrToLineBreaks(LineBreaksToBr(text)) != without_cr)
    Fail("\"<br>\" round trip lost \"" + text + "\"");
  const std::string folded = plat::FromCp1252(plat::ToCp1252(plat::ToLower(text)));
  if (UnscrambleText(ScrambleText(text)) != folded) Fail("scrambling round trip lost \"" + text + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Folder();
  std::atexit([] { fs::remove_all(Folder()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string key(TakeLine(rest));
  const std::string value(TakeLine(rest));
  FolderSettings settings;
  std::ofstream(settings.GetFilePath(), std::ios::binary | std::ios::trunc)
      .write(rest.data(), static_cast<std::streamsize>(rest.size()));

  for (const std::string& k : {key, std::string("Benutzer"), std::string("KundenID")}) {
    const std::string text = settings.GetString(k, "");
    settings.GetInt(k, 7);
    settings.GetMultiLine(k, "");
    settings.GetScrambled(k, "");
    CheckRoundTrips(text);
  }
  CheckRoundTrips(value);

  const std::string stored = LineBreaksToBr(value);
  const bool plain_key = IsPlain(key) && !key.empty() && key.find_first_of("[]=") == std::string::npos;
  if (settings.WriteMultiLine(key, value) && plain_key && IsPlain(stored) && stored.size() < 8000 &&
      value.find("<br>") == std::string::npos) {
    std::string expected;
    for (char c : value)
      if (c != '\r') expected += c;
    const std::string back = settings.GetMultiLine(key, "\x01");
    if (back != expected) Fail("multi-line value read back as \"" + back + "\", written \"" + value + "\"");
  }
  const std::string scrambled = ScrambleText(value);
  if (settings.WriteScrambled(key, value) && plain_key && IsPlain(scrambled) && scrambled.size() < 8000) {
    const std::string back = settings.GetScrambled(key, "\x01");
    if (back != plat::FromCp1252(plat::ToCp1252(plat::ToLower(value))))
      Fail("scrambled value read back as \"" + back + "\", written \"" + value + "\"");
  }
  fuzzsupport::CheckOnlySettingsFile(Folder());
  return 0;
}
