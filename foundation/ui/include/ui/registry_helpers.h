// Small helpers over the platform registry: the "Software" keys of the machine
// and of the current user, subkeys and string values with a default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/registry.h"

// An open key; nothing stands for "none".
struct RegKeyRef {
  plat::RegHive hive = plat::RegHive::CurrentUser;
  std::string path;
};
using RegKeyHandle = std::optional<RegKeyRef>;

// "Software" of the machine or of the current user; none when it cannot be opened.
RegKeyHandle RegOpenMachineSoftware();
RegKeyHandle RegOpenUserSoftware();
// The subkey ("\"-separated path) of an open key; none on failure or for a none key.
RegKeyHandle RegOpenSubKey(const RegKeyHandle& key, std::string_view path);
void RegCloseKeyIfOpen(RegKeyHandle& key);
// The string value (at most 2047 bytes, never cutting a character) or the
// default when the key is none or the value cannot be read.
std::string RegReadString(const RegKeyHandle& key, std::string_view name, const std::string& fallback);
