// The package description of this suite: what the program folder holds, taken
// from the build tree and the program's own files, and never the user's data
// ("daten/") or the bank parameters ("finparam.dat"), so an update keeps both.
#pragma once

#include <string>
#include <vector>

#include "setup/setup_info.h"

struct SuiteSources {
  std::string build_dir;  // holds "release/bin/" with the program and libraries
  std::string files_dir;  // the program's own files: "bg0.jpg", "handbuch/", "lizenz.txt", "bankblz.dat", artwork
  std::string art_dir;    // the installer's artwork: header picture and program icon
};

inline constexpr const char kSuiteProductName[] = "Veltrano Rechnung";

// The description; a file that is not there (not built yet) is left out and
// its path added to *missing.
CSetupInfo SuitePackageDescription(const SuiteSources& sources, std::vector<std::string>* missing);
