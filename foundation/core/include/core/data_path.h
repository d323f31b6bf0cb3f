// The two folder rules of the system: the program folder (the current folder at
// the first call, kept for the whole run) and the data folder "daten/" inside it.
#pragma once

#include <string>

// The program folder with a trailing "/"; fixed at the first call, so a later
// change of the current folder has no effect.
const std::string& GetProgramDir();

// The program folder, then "daten/", then the name.
std::string GetDataPath(const std::string& name);
