// Internal: one registry hive in memory and its text form. Each line is a key
// ("K\t<path>") or a value of the key before it ("S\t<name>\t<text>" or
// "D\t<name>\t<decimal>"), with tab, CR, LF and backslash escaped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct RegValue {
  std::string name;
  bool is_int = false;
  std::string text;
  std::uint32_t number = 0;
};

struct RegKeyData {
  std::string path;  // normalised: parts joined by one "\"
  std::vector<RegValue> values;
};

struct RegHiveData {
  std::vector<RegKeyData> keys;

  static RegHiveData Parse(std::string_view text);
  std::string Serialize() const;

  RegKeyData* Find(std::string_view path);
  // The key, created with its missing parents.
  RegKeyData& Ensure(std::string_view path);
  // Removes the key and its subkeys; false when it did not exist.
  bool Remove(std::string_view path);
};

// "\a\\b\" -> "a\b"; empty parts are dropped.
std::string NormaliseKeyPath(std::string_view path);

RegValue* FindValue(RegKeyData& key, std::string_view name);

}  // namespace plat
