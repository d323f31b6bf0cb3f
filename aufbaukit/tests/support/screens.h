// Test support of the installer: saves a picture of a window under the build
// folder's "setup-screens/" for a person to look at.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui/app.h"
#include "platform/ui/snapshot.h"

namespace setup_test {

inline bool SaveScreen(const plat::ui::Window& window, const std::string& name) {
  plat::ui::ProcessPendingEvents();
  std::filesystem::create_directories(SETUP_SCREENS_DIR);
  return plat::ui::Snapshot(window).SavePng(std::string(SETUP_SCREENS_DIR) + "/" + name + ".png");
}

}  // namespace setup_test
