// Runs the test program in a fresh program folder with an empty "daten/" folder;
// each test starts without a "data.ini".
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/data_path.h"
#include "platform/folders.h"

class ProgramFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "settingsXXXXXX").string();
    dir_ = ::mkdtemp(tmpl.data());
    ASSERT_TRUE(plat::SetCurrentDir(dir_));
    ASSERT_EQ(GetProgramDir(), dir_ + "/");
    ASSERT_TRUE(plat::CreatePath(dir_ + "/daten"));
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(GetDataPath("data.ini")); }
};
