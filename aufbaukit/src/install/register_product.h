// Registering an installed product with the desktop: the profile values, the
// menu entry and the desktop link, the uninstall entry, the file type, and the
// link that starts the program with the session.
#pragma once

#include <string>

class CSetupInfo;

// The profile key of the product: Software\Veltrano\<name>\<name> of the user.
std::string ProfileKeyPath(const CSetupInfo& info);
// The uninstall entry's key below Software of the machine.
std::string UninstallKeyPath(const CSetupInfo& info);

// The installed main program (entry 0) and its icon (the first installed
// ".png" or ".svg" entry; empty when none).
std::string MainProgramPath(const CSetupInfo& info);
std::string ProductIconPath(const CSetupInfo& info);

// The desktop entry files the registration writes.
std::string MenuEntryPath(const CSetupInfo& info);
std::string DesktopLinkPath(const CSetupInfo& info);
std::string AutostartLinkPath(const CSetupInfo& info);

// Profile values "Update" and "Path", the menu entry and the desktop link (none
// for a machine installation), the uninstall entry when the uninstaller was
// installed, the file type when wanted. Keys and file-type steps that cannot be
// done are skipped; 1 when the shortcuts were made.
int RegisterProduct(const CSetupInfo& info);

// The session-start link; 1 when it was made.
int CreateAutostartLink(const CSetupInfo& info);
