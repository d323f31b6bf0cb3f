// The package builder's settings: the maker's tools and where the package is
// put together. They are kept in "paket.ini" (section "Paket") beside
// "setupinfo.dat"; a missing key takes its default. Relative paths are taken
// from the builder's current folder.
#pragma once

#include <string>

struct PackageSettings {
  std::string StagingRoot = "version/";  // the staging folder is this + Programmname
  std::string InstallerSource;           // default: this program; copied as "setup"
  std::string RuntimeLibrary;            // default: libplatform.so beside the installer
  std::string UninstallerSource = "../vlui/release/vlui";
  std::string SignCommand;               // e.g. "gpg --detach-sign"; empty: nothing is signed
  std::string ZipTool = "zip";
  std::string SelfExtractorTool = "makeself";
};

// The settings file's path.
std::string PackageSettingsPath();
// The settings from the file, defaults for what it lacks.
PackageSettings LoadPackageSettings();
