// The package description of this suite: what the program folder holds, taken
// from the build tree and the program's own files, and never the user's data
// ("daten/") or the bank parameters ("finparam.dat"), so an update keeps both.
// "daten" is a subfolder of the description, so the installation makes the
// empty data folder (an existing one is left as it is).
#pragma once

#include <string>
#include <vector>

#include "setup/setup_info.h"

struct SuiteSources {
  std::string build_dir;  // the build folder: its "release/version.htm" is the package's version
  std::string bin_dir;    // the program and its libraries
  std::string files_dir;  // the program's own files: "bg0.jpg", "musterlogo.gif", "handbuch/", "lizenz.txt",
                          // "bankblz.dat", "finblz.dat", "finblz-copyright.txt", artwork
  std::string art_dir;    // the installer's artwork: header picture and program icon
};

inline constexpr const char kSuiteProductName[] = "Veltrano Rechnung";

// The description; a file that is not there (not built or staged) is left out
// and its path added to *missing, and so is a missing header picture.
CSetupInfo SuitePackageDescription(const SuiteSources& sources, std::vector<std::string>* missing);
