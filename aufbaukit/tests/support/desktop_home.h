// Test support of the installer: runs a test program as a user on a desktop of
// its own: HOME, the XDG data and config folders and the registry in a fresh
// temporary folder, the builder's folder (with "data0/") as the current
// folder, and the toolkit application for the widgets.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/folders.h"
#include "platform/ui/app.h"
#include "testsupport/program_folder.h"

namespace setup_test {

class DesktopHome : public testsupport::ProgramFolderEnvironment {
 public:
  DesktopHome() : ProgramFolderEnvironment("aufbaukit-", "data0") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    const std::string home = path() + "/home";
    ASSERT_TRUE(plat::CreatePath(home));
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("PLAT_REGISTRY_DIR", (path() + "/registry").c_str(), 1);
    unsetenv("XDG_DATA_DIRS");
    static char name[] = "aufbaukit_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
  }
  static std::string Home() { return std::getenv("HOME"); }
};

inline void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace setup_test
