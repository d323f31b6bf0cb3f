// Runs the test program in a fresh program folder with an empty "daten/" folder;
// each test starts without a "data.ini".
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/data_path.h"
#include "platform/folders.h"
#include "testsupport/program_folder.h"

class ProgramFolder : public testsupport::ProgramFolderEnvironment {
 public:
  ProgramFolder() : ProgramFolderEnvironment("settings") {}
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(GetDataPath("data.ini")); }
};
