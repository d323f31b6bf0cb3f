// Path helpers shared by writing and reading backups.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace backup_paths {

// The folder with a trailing "/".
inline std::string WithSlash(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// The absolute path with links and "." / ".." resolved as far as it exists, so
// two names of one file compare equal.
inline std::string Canonical(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : p.string();
}

}  // namespace backup_paths
