// Test support: runs a whole test program in a fresh program folder (the current
// folder at the first path look-up) with an empty data folder below it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data_path.h"
#include "platform/folders.h"
#include "testsupport/folder_removal.h"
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
  // The program's files (stores kept open for the whole run, their count
  // files, logs) are let go before the folder is removed.
  void TearDown() override {
    if (dir_.empty()) return;
    ReleaseHandlesBelow(dir_);
    RemoveFolder(dir_);
  }
  const std::string& path() const { return dir_; }

 private:
  std::string stem_;
  std::string data_folder_;
  std::string dir_;
};

}  // namespace testsupport
