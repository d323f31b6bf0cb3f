// BuildPackage: puts a product's package together in its staging folder
// (installer as "setup", its runtime library, "version.htm", the uninstaller,
// "info.dat", the header picture and every entry's files), then makes the
// self-extracting package "<ZipName>.run" with makeself (with a SHA-256
// checksum) and the archive "<ZipName>.zip", signing every program, library and
// the package with the signing command when one is set. Every outside command
// is started with an argument vector and its exit code is checked: any failure,
// and any file missing that the installation needs (the installer, its runtime
// library, the header picture, an entry's file that cannot be copied), stops
// the build with a German message naming the command or the file.
#pragma once

#include <string>

#include "creator/package_settings.h"

class CSetupInfo;

struct PackageResult {
  bool ok = false;
  std::string staging_folder;  // with a trailing "/"
};

PackageResult BuildPackage(const CSetupInfo& info, const PackageSettings& settings);

// Where the package of an entry's file goes: files into the staging folder,
// the files of a folder entry into a subfolder named like the entry's folder
// (where the installer looks for them).
std::string StagedFolderOf(const CSetupInfo& info, int entry, const std::string& staging_folder);

// Whether a staged file is signed: a ".so" (as written, lower case) anywhere in
// its path, or an executable file.
bool NeedsSignature(const std::string& target);
