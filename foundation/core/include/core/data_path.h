// The two folder rules of the system: the program folder (the current folder at
// the first call, kept for the whole run) and the data folder "daten/" inside it.
#pragma once

#include <string>

// The program folder with a trailing "/"; fixed at the first call, so a later
// change of the current folder has no effect.
const std::string& GetProgramDir();

// The folder that start-up makes the current folder, from the current folder and
// the executable's (each without a trailing "/"): the executable's when the
// current folder holds no "daten/" but the executable's does (the program was
// started by its path from elsewhere, and its installation keeps the data),
// else the current folder.
std::string ChooseProgramFolder(const std::string& current, const std::string& executable);
// Makes the chosen folder the current folder. Runs before anything names a
// path, so that GetProgramDir is that folder.
void EnterProgramFolder();

// The program folder, then "daten/", then the name.
std::string GetDataPath(const std::string& name);

// Whether the program runs from a machine installation: its data folder is the
// one the installer shared with the machine's users. The program folder then
// belongs to the administrator, and the files written while the program runs
// go elsewhere (GetRunFilePath, the documents folder for PDF files).
bool IsMachineInstallation();

// Where a file lies that the program writes beside itself while it runs (the
// bank parameters, the protocol of the bank dialog): in a machine installation
// the shared data folder, otherwise the bare name, in the current folder.
std::string GetRunFilePath(const std::string& name);
