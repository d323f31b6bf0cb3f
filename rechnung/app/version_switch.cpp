// The "/version" switch.
#include "app/version_switch.h"

#include <ostream>

#include "core/whole_file.h"
#include "platform/codec.h"

#ifndef RECHNUNG_VERSION_DIR
// Finds the switch in the command line and writes the version to a file and a stream; the target
// folder is fixed at build time, with this relative path as the fallback.
#define RECHNUNG_VERSION_DIR "release/"
#endif

bool HasVersionSwitch(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += a + " ";
  // A plain substring search, so a longer argument such as "/VersionInfo" counts as the switch
  // too.
  return plat::ToLower(line).find("/version") != std::string::npos;
}

void WriteVersionFile(const std::string& folder, const std::string& version, std::ostream& out) {
  if (!WriteFileWhole(folder + "version.htm", version)) return;
  out << VersionLine(version) << "\n";
}

std::string VersionLine(const std::string& version) { return "Version " + version; }

std::string VersionFolder() { return RECHNUNG_VERSION_DIR; }
