// Reading the installer's command line.
#include "wizard/command_line.h"

bool WantsCreator(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += a + " ";
  return line.find("/creator") != std::string::npos;
}
