// Internal: the one rule for the access of a file in a folder that the
// machine's users share, given to the open file by each call of the layer that
// makes or rewrites a file (plat::File, the count files, the INI engine, the
// append files).
#pragma once

#include <string>

namespace plat {

// When the folder that path lies in is shared with the machine's users
// (IsSharedWithUsers), gives the open file fd that folder's group and the mode
// kSharedFileMode, whatever the creating mask and whether or not the file system
// keeps access lists, and returns true: the rule decides the file's access
// there. What this process may not change is left as it is: another member's
// file, and the mode of a file whose group cannot be made the folder's (so that
// no other group gets its access). Only what differs is changed, so a file that
// has its access already keeps its change time. false outside such a folder,
// where the caller's own access bits hold.
bool TakeSharedFolderAccess(int fd, const std::string& path);

}  // namespace plat
