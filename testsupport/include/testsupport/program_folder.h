// Test support: runs a whole test program in a fresh program folder (the current
// folder at the first path look-up) with an empty data folder below it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data_path.h"
#include "platform/folders.h"
#include "testsupport/temp_dir.h"

namespace testsupport {

class ProgramFolderEnvironment : public ::testing::Environment {
 public:
  explicit ProgramFolderEnvironment(std::string stem, std::string data_folder = "daten")
      : stem_(std::move(stem)), data_folder_(std::move(data_folder)) {}

  void SetUp() override {
    dir_ = MakeTempFolder(stem_);
    ASSERT_FALSE(dir_.empty());
    ASSERT_TRUE(plat::CreatePath(dir_ + "/" + data_folder_));
    ASSERT_TRUE(plat::SetCurrentDir(dir_));
    ASSERT_EQ(GetProgramDir(), dir_ + "/");
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::string& path() const { return dir_; }

 private:
  std::string stem_;
  std::string data_folder_;
  std::string dir_;
};

}  // namespace testsupport
