// Reading the package builder's settings from "paket.ini".
#include "creator/package_settings.h"

#include "core/data_path.h"
#include "platform/folders.h"
#include "platform/ini.h"

// Puts the settings together in layers: the defaults of the struct, then two paths beside the
// running program, then the values from the ini file.
std::string PackageSettingsPath() { return GetProgramDir() + "data0/paket.ini"; }

PackageSettings LoadPackageSettings() {
  PackageSettings s;
  s.InstallerSource = plat::ExecutableDir() + "aufbaukit";
  s.RuntimeLibrary = plat::ExecutableDir() + "libplatform.so";
  const std::string path = PackageSettingsPath();
  // The present value is handed over as the default, so the paths above must be set before the
  // reads.
  auto read = [&](const char* key, std::string& value) { value = plat::GetProfileString(path, "Paket", key, value, 1000); };
  read("StagingRoot", s.StagingRoot);
  read("InstallerSource", s.InstallerSource);
  read("RuntimeLibrary", s.RuntimeLibrary);
  read("UninstallerSource", s.UninstallerSource);
  read("SignCommand", s.SignCommand);
  read("ZipTool", s.ZipTool);
  read("SelfExtractorTool", s.SelfExtractorTool);
  return s;
}
