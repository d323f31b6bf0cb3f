// Test support of the installer: runs a test program as a user on a desktop of
// its own: HOME, the XDG data and config folders and the registry in a fresh
// temporary folder, the builder's folder (with "data0/") as the current
// folder, and the toolkit application for the widgets. Each test gets a home
// and a registry of its own, removed when it ends, so that what one test
// installs the next does not meet.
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

// Points HOME, the XDG data and config folders and the registry into folder.
inline void UseDesktopIn(const std::string& folder) {
  const std::string home = folder + "/home";
  ASSERT_TRUE(plat::CreatePath(home));
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("PLAT_REGISTRY_DIR", (folder + "/registry").c_str(), 1);
}

// Gives each test a desktop of its own in a numbered folder below the run's,
// and removes it when the test ends; between tests the run's desktop is back.
class DesktopPerTest : public ::testing::EmptyTestEventListener {
 public:
  explicit DesktopPerTest(const testsupport::ProgramFolderEnvironment& run) : run_(run) {}
  void OnTestStart(const ::testing::TestInfo&) override {
    folder_ = run_.path() + "/test" + std::to_string(++count_);
    UseDesktopIn(folder_);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    UseDesktopIn(run_.path());
  }

 private:
  const testsupport::ProgramFolderEnvironment& run_;
  std::string folder_;
  int count_ = 0;
};

class DesktopHome : public testsupport::ProgramFolderEnvironment {
 public:
  DesktopHome() : ProgramFolderEnvironment("aufbaukit-", "data0") {}
  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    UseDesktopIn(path());
    unsetenv("XDG_DATA_DIRS");
    static char name[] = "aufbaukit_tests";
    static char* argv[] = {name, nullptr};
    plat::ui::InitApplication(1, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DesktopPerTest(*this));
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
