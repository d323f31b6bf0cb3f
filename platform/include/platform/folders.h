// Folders: current folder, the executable's folder, listings, creating paths and
// the special folders of the desktop (from the XDG rules).
#pragma once

#include <string>
#include <vector>

namespace plat {

// The current folder, without a trailing "/".
std::string CurrentDir();
bool SetCurrentDir(const std::string& path);

// The folder of the running executable, with a trailing "/".
std::string ExecutableDir();

struct DirEntry {
  std::string name;  // file or folder name, no path
  bool is_dir = false;
};

// Entries of a folder (not "." and ".."), sorted by name byte order. Empty when the
// folder cannot be read.
std::vector<DirEntry> ListDir(const std::string& path);

// Creates the folder and every missing parent; true when it exists afterwards.
// The parents are made 0755; the folder itself, when it has to be made, gets
// mode (0700 for a folder that only its owner may open); an existing folder
// keeps its mode. The process's creation mask still applies.
bool CreatePath(const std::string& path, unsigned mode = 0755);
// Removes an empty folder; false when it is missing, not empty or cannot be removed.
bool RemoveFolder(const std::string& path);
// Writes the folder's entries (files made, renamed or removed in it) through to
// the disk; false when the folder cannot be opened or synced.
bool SyncFolder(const std::string& path);

// An exclusive lock on a folder, held until Unlock or the object's end. Two
// holders conflict, also within one process.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock without waiting; false when another holder has it or the
  // folder cannot be opened (then *missing tells whether it does not exist).
  bool TryLock(const std::string& folder, bool* missing = nullptr);
  void Unlock();

 private:
  int fd_ = -1;
};

enum class SpecialFolder {
  Desktop,           // XDG desktop folder (xdg user-dirs, else ~/Desktop)
  ApplicationsMenu,  // $XDG_DATA_HOME/applications
  Autostart,         // $XDG_CONFIG_HOME/autostart
  Config,            // $XDG_CONFIG_HOME (default ~/.config)
  Data,              // $XDG_DATA_HOME (default ~/.local/share)
  Documents,         // XDG documents folder (xdg user-dirs, else ~/Documents)
};

// The special folder's path without a trailing "/". It need not exist yet.
std::string GetSpecialFolder(SpecialFolder which);

}  // namespace plat
