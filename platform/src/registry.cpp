// The registry API over hive files; each call loads the hive, and every change is
// one locked, atomic rewrite of its file.
#include "platform/registry.h"

#include <cstdlib>
#include <functional>

#include "locked_replace.h"
#include "platform/folders.h"
#include "registry_hive.h"

namespace plat {
namespace {

// Maps key and value calls onto one text file per hive. A RegKey keeps hive, path and an open flag
// between calls: its reads parse the file anew through Load, and its changes go through Change,
// which parses, edits and serialises the bytes in one step. Open or Create must succeed before
// values can be read or written, while RegDeleteKey needs no open key. A hive value outside the
// three cases falls back to user.reg.
const char* HiveFileName(RegHive hive) {
  switch (hive) {
    case RegHive::CurrentUser: return "user.reg";
    case RegHive::LocalMachine: return "machine.reg";
    case RegHive::ClassesRoot: return "classes.reg";
  }
  return "user.reg";
}

std::string HiveFolder(RegHive hive) {
  // A non-empty PLAT_REGISTRY_DIR moves every hive there; the differing file names still keep them
  // apart.
  if (const char* dir = std::getenv("PLAT_REGISTRY_DIR"); dir && *dir) return dir;
  if (hive == RegHive::LocalMachine) return "/var/lib/plat-registry";
  return GetSpecialFolder(SpecialFolder::Config) + "/plat-registry";
}

RegHiveData Load(RegHive hive) {
  std::string text;
  // A file that cannot be read counts as an empty hive, so Open finds no key in it.
  if (!ReadWholeFile(HiveFolder(hive) + "/" + HiveFileName(hive), &text)) return {};
  return RegHiveData::Parse(text);
}

// Applies edit to the hive under its lock; false when edit refuses or writing fails.
bool Change(RegHive hive, const std::function<bool(RegHiveData&)>& edit) {
  const std::string folder = HiveFolder(hive);
  if (!CreatePath(folder)) return false;
  return ReplaceFileLocked(folder + "/" + HiveFileName(hive), [&](std::string& bytes) {
    RegHiveData data = RegHiveData::Parse(bytes);
    if (!edit(data)) return false;
    bytes = data.Serialize();
    return true;
  });
}

}  // namespace

// Looks the key up once and creates nothing. If the key is deleted afterwards, open_ stays true:
// reads then give nullopt, while a write creates the key again through Ensure.
bool RegKey::Open(RegHive hive, std::string_view path) {
  std::string p = NormaliseKeyPath(path);
  open_ = !p.empty() && Load(hive).Find(p) != nullptr;
  hive_ = hive;
  path_ = p;
  return open_;
}

bool RegKey::Create(RegHive hive, std::string_view path) {
  std::string p = NormaliseKeyPath(path);
  // The edit succeeds whether or not the key was there, so Create also opens an existing key.
  open_ = !p.empty() && Change(hive, [&](RegHiveData& data) {
    data.Ensure(p);
    return true;
  });
  hive_ = hive;
  path_ = p;
  return open_;
}

std::optional<std::string> RegKey::ReadString(std::string_view name) const {
  if (!open_) return std::nullopt;
  RegHiveData data = Load(hive_);
  RegKeyData* key = data.Find(path_);
  RegValue* v = key ? FindValue(*key, name) : nullptr;
  // A value of the other kind counts as missing; nothing is converted.
  if (!v || v->is_int) return std::nullopt;
  return v->text;
}

std::optional<std::uint32_t> RegKey::ReadInt(std::string_view name) const {
  if (!open_) return std::nullopt;
  RegHiveData data = Load(hive_);
  RegKeyData* key = data.Find(path_);
  RegValue* v = key ? FindValue(*key, name) : nullptr;
  if (!v || !v->is_int) return std::nullopt;
  return v->number;
}

namespace {

bool SetValue(RegHive hive, const std::string& path, RegValue value) {
  return Change(hive, [&](RegHiveData& data) {
    RegKeyData& key = data.Ensure(path);
    // A match is overwritten whole, including the spelling of its name and its kind, so no second
    // entry that differs only in case is added.
    if (RegValue* v = FindValue(key, value.name)) {
      *v = value;
    } else {
      key.values.push_back(value);
    }
    return true;
  });
}

}  // namespace

bool RegKey::WriteString(std::string_view name, std::string_view value) {
  return open_ && SetValue(hive_, path_, {std::string(name), false, std::string(value), 0});
}

bool RegKey::WriteInt(std::string_view name, std::uint32_t value) {
  return open_ && SetValue(hive_, path_, {std::string(name), true, {}, value});
}

bool RegKey::DeleteValue(std::string_view name) {
  return open_ && Change(hive_, [&](RegHiveData& data) {
    RegKeyData* key = data.Find(path_);
    RegValue* v = key ? FindValue(*key, name) : nullptr;
    if (!v) return false;
    // v points into the vector, so its distance from data() is the index to erase.
    key->values.erase(key->values.begin() + (v - key->values.data()));
    return true;
  });
}

bool RegDeleteKey(RegHive hive, std::string_view path) {
  std::string p = NormaliseKeyPath(path);
  return !p.empty() && Change(hive, [&](RegHiveData& data) { return data.Remove(p); });
}

}  // namespace plat
