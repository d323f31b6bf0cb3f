// Parsing, writing and editing the in-memory form of a registry hive.
#include "registry_hive.h"

#include <algorithm>
#include <charconv>

#include "platform/codec.h"

namespace plat {
namespace {

// Turns hive text into keys with values and back, and finds and edits them in memory. Parse cuts
// lines at LF and SplitTabs cuts fields at tabs, which works because Escape leaves neither raw in
// a path, name or text; Unescape runs on the fields after the cut. Keys lie in one flat list under
// their full paths, so parent and subkey are tied only by path text, compared without regard to
// case.
std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the end is kept as it is; before an unknown letter it is dropped, so \x
    // gives x.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    out += c == 't' ? '\t' : c == 'r' ? '\r' : c == 'n' ? '\n' : c;
  }
  return out;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// The separator check matters when Soft is removed: Soft\App goes with it, but Software stays,
// because its next character is w and not a backslash.
bool IsSameOrBelow(std::string_view path, std::string_view key) {
  if (path.size() < key.size() || !EqualsNoCase(path.substr(0, key.size()), key)) return false;
  return path.size() == key.size() || path[key.size()] == '\\';
}

void AddValueLine(RegKeyData& key, const std::vector<std::string_view>& f) {
  RegValue v;
  v.name = Unescape(f[1]);
  v.is_int = f[0] == "D";
  if (v.is_int) {
    // A number too large for 32 bits, such as 4294967296, or a field without leading digits leaves
    // number at its default 0.
    std::from_chars(f[2].data(), f[2].data() + f[2].size(), v.number);
  } else {
    v.text = Unescape(f[2]);
  }
  key.values.push_back(std::move(v));
}

}  // namespace

// A path of separators alone gives an empty string, which Open, Create and RegDeleteKey refuse.
std::string NormaliseKeyPath(std::string_view path) {
  std::string out;
  while (!path.empty()) {
    std::size_t sep = path.find('\\');
    std::string_view part = path.substr(0, sep);
    if (!part.empty()) out += (out.empty() ? "" : "\\") + std::string(part);
    if (sep == std::string_view::npos) break;
    path.remove_prefix(sep + 1);
  }
  return out;
}

RegHiveData RegHiveData::Parse(std::string_view text) {
  RegHiveData hive;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::vector<std::string_view> f = SplitTabs(text.substr(0, end));
    if (f.size() == 2 && f[0] == "K") {
      hive.keys.push_back({Unescape(f[1]), {}});
    } else if (f.size() == 3 && (f[0] == "S" || f[0] == "D") && !hive.keys.empty()) {
      AddValueLine(hive.keys.back(), f);
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return hive;
}

std::string RegHiveData::Serialize() const {
  std::string out;
  for (const RegKeyData& key : keys) {
    out += "K\t" + Escape(key.path) + "\n";
    for (const RegValue& v : key.values) {
      out += (v.is_int ? "D\t" : "S\t") + Escape(v.name) + "\t";
      out += (v.is_int ? std::to_string(v.number) : Escape(v.text)) + "\n";
    }
  }
  return out;
}

RegKeyData* RegHiveData::Find(std::string_view path) {
  for (RegKeyData& key : keys)
    if (EqualsNoCase(key.path, path)) return &key;
  return nullptr;
}

// For A\B\C the loop adds A and A\B where missing, then the key itself follows. The reference
// points into keys, so adding or removing keys later may invalidate it.
RegKeyData& RegHiveData::Ensure(std::string_view path) {
  for (std::size_t sep = path.find('\\'); sep != std::string_view::npos; sep = path.find('\\', sep + 1))
    if (!Find(path.substr(0, sep))) keys.push_back({std::string(path.substr(0, sep)), {}});
  if (RegKeyData* key = Find(path)) return *key;
  keys.push_back({std::string(path), {}});
  return keys.back();
}

bool RegHiveData::Remove(std::string_view path) {
  if (!Find(path)) return false;
  std::erase_if(keys, [&](const RegKeyData& k) { return IsSameOrBelow(k.path, path); });
  return true;
}

RegValue* FindValue(RegKeyData& key, std::string_view name) {
  for (RegValue& v : key.values)
    if (EqualsNoCase(v.name, name)) return &v;
  return nullptr;
}

}  // namespace plat
