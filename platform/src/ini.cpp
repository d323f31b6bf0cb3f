// The private-profile engine. Works on the file's 1252 bytes line by line; lines it
// does not change are written back as they were (with CR LF line ends).
#include "platform/ini.h"

#include <optional>
#include <vector>

#include "locked_replace.h"
#include "platform/codec.h"

namespace plat {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool Same1252(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower1252(static_cast<unsigned char>(a[i])) != Lower1252(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// The name of a "[section]" line, or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

// Key and value of a "key=value" line, or false.
bool SplitEntry(std::string_view line, std::string_view* key, std::string_view* value) {
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  *key = Trim(line.substr(0, eq));
  *value = Trim(line.substr(eq + 1));
  return true;
}

// Index of the first header line of the section, or -1.
long FindSection(const std::vector<std::string_view>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (auto name = SectionName(lines[i]); name && Same1252(*name, section)) return static_cast<long>(i);
  return -1;
}

bool IsAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool HasBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool StorableSection(std::string_view s) { return !s.empty() && !HasBreak(s) && s.find(']') == s.npos; }

bool StorableKey(std::string_view k) {
  return !k.empty() && !HasBreak(k) && k.find('=') == k.npos && k.front() != '[' && k.front() != ';';
}

// Every CR LF, CR or LF becomes one blank.
std::string OneLine(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
    out += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
  }
  return out;
}

// Replaces the value of the key's first entry in the section (keeping the key as
// the file spells it) or adds the entry after the section's last one.
void SetEntry(std::string& bytes, std::string_view section, std::string_view key, const std::string& value) {
  const std::string line = std::string(key) + "=" + value;
  std::vector<std::string_view> lines = SplitLines(bytes);
  std::vector<std::string> out(lines.begin(), lines.end());
  long head = FindSection(lines, section);
  if (head < 0) {
    out.push_back("[" + std::string(section) + "]");
    out.push_back(line);
  } else {
    std::size_t insert_at = static_cast<std::size_t>(head) + 1;
    bool replaced = false;
    for (std::size_t i = insert_at; i < lines.size() && !SectionName(lines[i]); ++i) {
      std::string_view k, v;
      if (!SplitEntry(lines[i], &k, &v)) continue;
      if (Same1252(k, key)) {
        out[i] = std::string(k) + "=" + value;
        replaced = true;
        break;
      }
      insert_at = i + 1;
    }
    if (!replaced) out.insert(out.begin() + static_cast<long>(insert_at), line);
  }
  bytes.clear();
  for (const std::string& l : out) bytes += l + "\r\n";
}

}  // namespace

// The section's entries up to the next section line; the first section of the
// name counts.
ProfileSection::ProfileSection(const std::string& path, std::string_view section, ProfileFault* fault) {
  if (!ReadWholeFile(path, &bytes_, fault)) {
    bytes_.clear();
    return;
  }
  const std::vector<std::string_view> lines = SplitLines(bytes_);
  const long head = FindSection(lines, ToCp1252(Trim(section)));
  for (std::size_t i = static_cast<std::size_t>(head + 1); head >= 0 && i < lines.size(); ++i) {
    if (SectionName(lines[i])) break;
    std::string_view k, v;
    if (!SplitEntry(lines[i], &k, &v)) continue;
    auto at = [this](std::string_view part) { return static_cast<std::uint32_t>(part.data() - bytes_.data()); };
    entries_.push_back({at(k), static_cast<std::uint32_t>(k.size()), at(v), static_cast<std::uint32_t>(v.size())});
  }
}

// The first entry of the key wins. A key of ASCII letters is its own 1252 form.
std::string ProfileSection::Get(std::string_view key, std::string_view def, std::size_t max_chars) const {
  key = Trim(key);
  std::string converted;
  if (!IsAscii(key)) {
    converted = ToCp1252(key);
    key = converted;
  }
  const std::string_view bytes(bytes_);
  for (const Entry& e : entries_) {
    if (e.key_size == key.size() && Same1252(bytes.substr(e.key, e.key_size), key)) {
      std::string value;
      AssignFromCp1252(value, bytes.substr(e.value, e.value_size).substr(0, max_chars));
      return value;
    }
  }
  return CutChars(def, max_chars);
}

std::string GetProfileString(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view def, std::size_t max_chars,
                             ProfileFault* fault) {
  return ProfileSection(path, section, fault).Get(key, def, max_chars);
}

bool WriteProfileString(const std::string& path, std::string_view section,
                        std::string_view key, std::string_view value, ProfileFault* fault) {
  if (fault) *fault = ProfileFault::None;
  section = Trim(section);
  key = Trim(key);
  if (!StorableSection(section) || !StorableKey(key)) return false;
  const std::string s = ToCp1252(section);
  const std::string k = ToCp1252(key);
  const std::string v = ToCp1252(OneLine(value));
  return ReplaceFileLocked(path, [&](std::string& bytes) {
    SetEntry(bytes, s, k, v);
    return true;
  }, fault);
}

}  // namespace plat
