// A file-backed registry: hives for the current user, the machine and the file
// types, keys named by "\" paths (matched without regard to case), string and
// integer values. Every call reads or rewrites the hive's file, so running copies
// see each other's changes. Setting PLAT_REGISTRY_DIR puts all hives into that
// folder (for tests).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

enum class RegHive {
  CurrentUser,   // $XDG_CONFIG_HOME/plat-registry/user.reg
  LocalMachine,  // /var/lib/plat-registry/machine.reg: writable only where the user may write it
  ClassesRoot,   // file types, $XDG_CONFIG_HOME/plat-registry/classes.reg
};

class RegKey {
 public:
  // Opens an existing key; false when it does not exist.
  bool Open(RegHive hive, std::string_view path);
  // Opens the key, creating it and its parents when missing; false when the hive
  // cannot be written.
  bool Create(RegHive hive, std::string_view path);
  bool IsOpen() const { return open_; }

  // A value of the key; nothing when it is missing or of the other type. The
  // empty name is the key's default value.
  std::optional<std::string> ReadString(std::string_view name) const;
  std::optional<std::uint32_t> ReadInt(std::string_view name) const;

  // Sets a value (replacing one of either type); false when the hive cannot be written.
  bool WriteString(std::string_view name, std::string_view value);
  bool WriteInt(std::string_view name, std::uint32_t value);
  bool DeleteValue(std::string_view name);

 private:
  RegHive hive_ = RegHive::CurrentUser;
  std::string path_;
  bool open_ = false;
};

// Deletes a key with its values and all its subkeys; false when it did not exist or
// the hive cannot be written.
bool RegDeleteKey(RegHive hive, std::string_view path);

}  // namespace plat
