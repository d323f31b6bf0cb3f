// Registering a product's file type: the type keys of the registry, a
// shared-mime-info package with the extension's pattern, and the product as the
// type's default application (through update-mime-database and xdg-mime when
// they are installed).
#pragma once

#include <string>

class CSetupInfo;

// "application/x-veltrano-<extension>"; empty when Endung is no point followed
// by one to four letters or digits.
std::string MimeTypeOf(const CSetupInfo& info);
// The desktop entry that opens files of the type (not shown in the menu).
std::string FileTypeEntryPath(const CSetupInfo& info);
// Its desktop-file id, as xdg-mime knows it.
std::string FileTypeEntryId(const CSetupInfo& info);

// Does all three; an invalid extension registers nothing.
void RegisterFileType(const CSetupInfo& info, const std::string& exe);
