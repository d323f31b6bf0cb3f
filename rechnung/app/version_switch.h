// The build-time "/version" request: a command line holding "/version" in any
// case, anywhere, writes the program's version number into "version.htm" of the
// release folder and prints it; the program then ends without a window.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Whether the arguments (the program name excluded), joined by blanks, hold the switch.
bool HasVersionSwitch(const std::vector<std::string>& args);
// Writes the version as the whole content of "<folder>version.htm" and, when that
// worked, "Version <version>" to out. A file that cannot be written leaves no trace.
void WriteVersionFile(const std::string& folder, const std::string& version, std::ostream& out);
// "Version <version>": the line the request prints, also the program's info text.
std::string VersionLine(const std::string& version);
// The release folder given at build time, with a trailing "/".
std::string VersionFolder();
