// Registry helpers: keys as hive and path, opened read-only.
#include "ui/registry_helpers.h"

namespace {

// Represents a registry key as a hive and a path instead of an open system handle. Opening tests
// that the key can be opened and then lets it go, so RegReadString opens it again for each value
// and returns the fallback if that fails.
RegKeyHandle OpenKey(plat::RegHive hive, std::string path) {
  plat::RegKey key;
  if (!key.Open(hive, path)) return std::nullopt;
  return RegKeyRef{hive, std::move(path)};
}

}  // namespace

RegKeyHandle RegOpenMachineSoftware() { return OpenKey(plat::RegHive::LocalMachine, "Software"); }

RegKeyHandle RegOpenUserSoftware() { return OpenKey(plat::RegHive::CurrentUser, "Software"); }

RegKeyHandle RegOpenSubKey(const RegKeyHandle& key, std::string_view path) {
  if (!key || path.empty()) return std::nullopt;
  // The new path extends the parent's, so "Software" and "Demo" give "Software\Demo" in the same
  // hive.
  return OpenKey(key->hive, key->path + "\\" + std::string(path));
}

void RegCloseKeyIfOpen(RegKeyHandle& key) { key.reset(); }

std::string RegReadString(const RegKeyHandle& key, std::string_view name, const std::string& fallback) {
  if (!key) return fallback;
  plat::RegKey k;
  if (!k.Open(key->hive, key->path)) return fallback;
  const std::optional<std::string> value = k.ReadString(name);
  if (!value) return fallback;
  constexpr size_t kMaxBytes = 2047;
  if (value->size() <= kMaxBytes) return *value;
  // Cuts long values at 2047 bytes without splitting a UTF-8 character. If byte 2046 begins a
  // character and byte 2047 continues it, end moves back to 2046 and the whole character is
  // dropped.
  size_t end = kMaxBytes;
  while (end > 0 && (static_cast<unsigned char>((*value)[end]) & 0xC0) == 0x80) --end;
  return value->substr(0, end);
}
