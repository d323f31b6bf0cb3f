// InstallFiles: creates the installation folder with its subfolders and copies
// every file of the unpacked package there with the entries' rules.
#pragma once

#include <string>

class CSetupInfo;

// The wizard's progress bar.
class IInstallProgress {
 public:
  virtual ~IInstallProgress() = default;
  virtual void SetRange(int low, int high) = 0;
  virtual void SetPos(int pos) = 0;
};

// Installs from the package folder into info's Installationsverzeichnis. A
// folder or copy error shows message 113 or 114 and returns 0 (files copied so
// far stay); so does a program of entry 0 that is not in place or cannot be
// started once the files are copied (114 with its name). 1 when everything is
// in place. progress may be nullptr.
// For a machine installation (InstallTarget kSystem) modes are set whatever
// the caller's mask: folders 0755, programs 0755, other files 0644; and each
// subfolder that no entry copies into (the data folder) is shared with the
// machine's users (plat::ShareFolderWithUsers). A user's installation makes
// that data folder 0700 when it is missing.
int InstallFiles(const CSetupInfo& info, const std::string& package_dir, IInstallProgress* progress);

// Whether the unpacked package holds an installable product: its "info.dat"
// has the record's whole length (CSetupInfo::kSize bytes, neither cut nor
// grown), the product has a name, the program that its launchers start (entry
// 0) is a file in the package folder that goes into the installation folder
// (Ziel -1), and every library beside it in the package folder ("*.so",
// "*.so.*") is named by an entry. Other missing entries are skipped by the copy.
bool PackageIsInstallable(const CSetupInfo& info, const std::string& package_dir);

// Where the uninstaller lies once the installation copied it.
std::string UninstallerPath();

// The installation folder with a trailing "/".
std::string InstallFolderOf(const CSetupInfo& info);
