// Program folder and data folder paths.
#include "core/data_path.h"

#include "platform/folders.h"
#include "platform/shared_folder.h"

const std::string& GetProgramDir() {
  static const std::string dir = [] {
    std::string d = plat::CurrentDir();
    if (d.empty() || (d.back() != '/' && d.back() != '\\')) d += '/';
    return d;
  }();
  return dir;
}

std::string GetDataPath(const std::string& name) { return GetProgramDir() + "daten/" + name; }

bool IsMachineInstallation() { return plat::IsSharedWithUsers(GetProgramDir() + "daten"); }

std::string GetRunFilePath(const std::string& name) { return IsMachineInstallation() ? GetDataPath(name) : name; }
