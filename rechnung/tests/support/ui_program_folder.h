// A test program's fresh program folder with the toolkit application started
// in it, for the views, dialogs and their pictures; on request with the
// program's resource module for the UI kit and a registry folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/ui/app.h"
#include "res/rechnung_module.h"
#include "testsupport/program_folder.h"
#include "ui/theme.h"

namespace testenv {

struct UiFolderOptions {
  bool program_module = false;  // the UI kit loads from the program's resource module
  bool own_registry = false;    // the registry lives in "registry" below the program folder
};

class UiProgramFolder : public testsupport::ProgramFolderEnvironment {
 public:
  UiProgramFolder(std::string stem, std::string program, UiFolderOptions options = {})
      : ProgramFolderEnvironment(std::move(stem)), program_(std::move(program)), options_(options) {}

  void SetUp() override {
    ProgramFolderEnvironment::SetUp();
    if (options_.own_registry) setenv("PLAT_REGISTRY_DIR", (path() + "/registry").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    argv_[0] = program_.data();
    plat::ui::InitApplication(1, argv_);
    if (options_.program_module) ui::SetResourceModule(&RechnungModule());
  }

 private:
  std::string program_;
  UiFolderOptions options_;
  char* argv_[2] = {nullptr, nullptr};
};

// Registers the folder for the whole test program; for a namespace-scope constant.
inline ::testing::Environment* AddUiProgramFolder(std::string stem, std::string program, UiFolderOptions options = {}) {
  return ::testing::AddGlobalTestEnvironment(new UiProgramFolder(std::move(stem), std::move(program), options));
}

}  // namespace testenv
