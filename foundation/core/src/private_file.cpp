// Whether a private file is its owner's alone, by the folder it lies in.
#include "core/private_file.h"

#include <filesystem>

#include "platform/shared_folder.h"

bool IsForItsOwnerOnly(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return !plat::IsSharedWithUsers(folder.empty() ? "." : folder);
}
