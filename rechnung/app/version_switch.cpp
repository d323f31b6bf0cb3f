// The "/version" switch.
#include "app/version_switch.h"

#include <fstream>

#include "platform/codec.h"

#ifndef RECHNUNG_VERSION_DIR
#define RECHNUNG_VERSION_DIR "release/"
#endif

bool HasVersionSwitch(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += a + " ";
  return plat::ToLower(line).find("/version") != std::string::npos;
}

void WriteVersionFile(const std::string& folder, const std::string& version, std::ostream& out) {
  std::ofstream file(folder + "version.htm", std::ios::binary | std::ios::trunc);
  if (!file) return;
  file << version;
  file.close();
  if (!file) return;
  out << VersionLine(version) << "\n";
}

std::string VersionLine(const std::string& version) { return "Version " + version; }

std::string VersionFolder() { return RECHNUNG_VERSION_DIR; }
