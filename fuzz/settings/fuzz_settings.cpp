// Feeds arbitrary bytes to the settings object. The input's first line is a key,
// its second a value, the rest the settings file. The target reads the key in
// every form (text, number, multi-line, scrambled), then writes the value as a
// multi-line text and scrambled and reads it back; it aborts when "<br>" or the
// scrambling does not come back as written, or a write left a file behind. A text
// that holds "<br>" once its CRs are dropped reads back with line breaks and is
// not checked for the "<br>" round trip.
#include <cstddef>
#include <cstdint>
#include <filesystem>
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

std::string WithoutCr(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

// Writing drops every CR, so a "<br>" with CRs inside ("<\rbr>") is stored as a
// "<br>" and reads back as a line break: such a text does not come back as written.
bool HasBr(const std::string& text) { return WithoutCr(text).find("<br>") != std::string::npos; }

// What the scrambling gives back: the text in lower case, through the code page.
std::string Folded(const std::string& text) { return plat::FromCp1252(plat::ToCp1252(plat::ToLower(text))); }

void CheckRoundTrips(const std::string& text) {
  if (!HasBr(text) && BrToLineBreaks(LineBreaksToBr(text)) != WithoutCr(text))
    Fail("\"<br>\" round trip lost \"" + text + "\"");
  if (UnscrambleText(ScrambleText(text)) != Folded(text)) Fail("scrambling round trip lost \"" + text + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string key(TakeLine(rest));
  const std::string value(TakeLine(rest));
  FolderSettings settings;
  fuzzsupport::WriteAll(settings.GetFilePath(), rest);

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
      !HasBr(value)) {
    const std::string back = settings.GetMultiLine(key, "\x01");
    if (back != WithoutCr(value)) Fail("multi-line value read back as \"" + back + "\", written \"" + value + "\"");
  }
  const std::string scrambled = ScrambleText(value);
  if (settings.WriteScrambled(key, value) && plain_key && IsPlain(scrambled) && scrambled.size() < 8000) {
    const std::string back = settings.GetScrambled(key, "\x01");
    if (back != Folded(value))
      Fail("scrambled value read back as \"" + back + "\", written \"" + value + "\"");
  }
  fuzzsupport::CheckOnlySettingsFile(Folder());
  return 0;
}
