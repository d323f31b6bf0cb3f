// The message for a failed file operation: the standard message box with the
// warning icon, a German cause text and the file's path.
#pragma once

#include <string>

#include "platform/file.h"

// The German cause text of a file exception's cause code.
std::string FileErrorText(int cause);

// "Der folgende Fehler ist aufgetreten:\n" + cause text + "\n" + file name,
// shown through ShowStandardMessage (OK, warning icon).
void ShowFileError(const std::string& file_name, plat::FileCause cause);
void ShowFileError(const std::string& file_name, const plat::FileException& error);
