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
// far stay); 1 when everything is in place. progress may be nullptr.
int InstallFiles(const CSetupInfo& info, const std::string& package_dir, IInstallProgress* progress);

// The installation folder with a trailing "/".
std::string InstallFolderOf(const CSetupInfo& info);
