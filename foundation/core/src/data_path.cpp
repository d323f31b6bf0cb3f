// Program folder and data folder paths.
#include "core/data_path.h"

#include "platform/file.h"
#include "platform/folders.h"
#include "platform/shared_folder.h"

// Settles the program's folder and builds data paths from it. EnterProgramFolder has to run before
// the first GetProgramDir, which keeps the current folder of that moment for the rest of the run;
// a later change of folder no longer moves the data paths.
const std::string& GetProgramDir() {
  static const std::string dir = [] {
    std::string d = plat::CurrentDir();
    if (d.empty() || (d.back() != '/' && d.back() != '\\')) d += '/';
    return d;
  }();
  return dir;
}

std::string ChooseProgramFolder(const std::string& current, const std::string& executable) {
  // The current folder wins unless only the executable's folder holds "daten".
  if (plat::DirectoryExists(current + "/daten") || !plat::DirectoryExists(executable + "/daten")) return current;
  return executable;
}

void EnterProgramFolder() {
  std::string executable = plat::ExecutableDir();
  if (executable.size() > 1 && executable.back() == '/') executable.pop_back();
  const std::string current = plat::CurrentDir();
  const std::string folder = ChooseProgramFolder(current, executable);
  if (folder != current) plat::SetCurrentDir(folder);
}

std::string GetDataPath(const std::string& name) { return GetProgramDir() + "daten/" + name; }

bool IsMachineInstallation() { return plat::IsSharedWithUsers(GetProgramDir() + "daten"); }

// The bare name is relative, so it follows the current folder.
std::string GetRunFilePath(const std::string& name) { return IsMachineInstallation() ? GetDataPath(name) : name; }
