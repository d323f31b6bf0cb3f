// Test support: a fresh temporary folder, removed with its contents afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "testsupport/folder_removal.h"

namespace testsupport {

// Creates a new folder "<stem>XXXXXX" in the system's temporary folder.
inline std::string MakeTempFolder(const std::string& stem) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "XXXXXX")).string();
  const char* made = ::mkdtemp(tmpl.data());
  return made ? std::string(made) : std::string();
}

class TempDir {
 public:
  explicit TempDir(const std::string& stem = "suite-") : path_(MakeTempFolder(stem)) {}
  ~TempDir() {
    if (path_.empty()) return;
    ReleaseHandlesBelow(path_);
    RemoveFolder(path_);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::string operator/(const std::string& name) const { return File(name); }

 private:
  std::string path_;
};

}  // namespace testsupport
