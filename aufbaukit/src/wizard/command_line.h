// The installer's command line: "/creator" anywhere in it (exact case) opens
// the package builder instead of the installation.
#pragma once

#include <string>
#include <vector>

// The arguments behind the program name.
bool WantsCreator(const std::vector<std::string>& args);
