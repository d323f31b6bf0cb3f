// Where the installer puts things on a Linux desktop, and the path helpers of
// the installation steps. The Windows folders of a package description map to:
// Program Files -> $HOME/.local/opt for a user, /opt for the administrator;
// the Windows folder (target 10) -> $XDG_DATA_HOME/Veltrano for a user,
// /usr/local/share/Veltrano for the administrator; the System folder (target
// 11) -> the installation folder's "lib/". An administrator's installation is
// for the machine: menu entries, file type and session start go to the
// system's folders (/usr/local/share, /etc/xdg), and there is no desktop link.
#pragma once

#include <string>

#include "platform/folders.h"

class CSetupInfo;

enum class InstallMode { kUser, kSystem };

// kSystem when the program runs as the administrator, else kUser.
InstallMode CurrentInstallMode();

// The mode the installation steps work for (kUser until set); the wizard sets it.
void SetInstallTarget(InstallMode mode);
InstallMode InstallTarget();

// A desktop folder of the installation target: the user's (as the platform
// gives it) or the machine's; empty for the desktop of a machine installation.
std::string TargetFolder(plat::SpecialFolder which);

// The folder that stands for Program Files (no trailing "/").
std::string ProgramFilesFolder(InstallMode mode);
// The folder that stands for "C:\Veltrano" when Program Files is not writable.
std::string FallbackProgramFolder();
// The folder that stands for the Windows folder (no trailing "/").
std::string WindowsFolder();

// The text behind the last "\" (behind the last "/" when there is no "\"); the
// whole path when there is neither or when the separator is its last character.
std::string FileNamePart(const std::string& path);

// Windows separators become "/".
std::string ToLinuxPath(std::string path);

// The target path of a file: folder (with a trailing "/") for -1, its subfolder
// n for 0-9, the Windows folder for 10, the System folder for 11. Other values
// go to the folder itself.
std::string ResolveTargetFolder(const CSetupInfo& info, const std::string& folder, int ziel, const std::string& name);

// Creates every level of the path ("\" and "/" separate levels); an existing
// level is no error. 1 when the folder exists afterwards.
int CreateFolderPath(const std::string& path);

// Whether a file can be made in the folder: writes and deletes a file of its
// own unique name. A folder that does not exist yet is judged by the nearest
// folder above it that does. Every call tests again.
int IsFolderWritable(const std::string& folder);
