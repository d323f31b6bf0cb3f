// What a machine-wide installation needs of the file system's owners and
// modes: the creation mask of the process and a folder that every ordinary
// user of the machine may write in.
#pragma once

#include <string>

namespace plat {

// Sets the mask that the modes of files and folders made from now on are
// reduced by (022: others may read, only the owner writes).
void SetCreationMask(unsigned mask);

// The access of every file that the suite makes or rewrites in a folder that
// the machine's users share (IsSharedWithUsers of the folder the file lies in):
// read and write for its owner and the folder's group, nothing for others, with
// the folder's group. The layer's creating calls give it to the open file
// (plat::File at every open that may create, and SetMode; the count files; the
// INI engine; the append files), whatever the creating mask and whether or not
// the file system keeps access lists. Outside such a folder none of this holds.
inline constexpr int kSharedFileMode = 0660;

// Makes a folder the workplace of the machine's ordinary users, the members of
// the group "users", and closed to everyone else: the folder gets that group and
// mode 2770 (what is made inside takes the group). false when the group does not
// exist or the folder's group or mode cannot be set. The suite's files take
// their access from kSharedFileMode and need nothing more; a default access
// list that gives the group read and write access is written as well, for what
// other programs put into the folder, where the file system keeps such lists.
bool ShareFolderWithUsers(const std::string& path);

// Whether the folder is one that ShareFolderWithUsers made: group "users",
// writable by the group, with the set-group-id bit. A program whose data
// folder is such a folder runs from a machine installation.
bool IsSharedWithUsers(const std::string& path);

// Whether the running user may make and change files in the folder.
bool CanWriteFolder(const std::string& path);

// The name of the folder's group (its number when the group has no name);
// empty when the folder cannot be read.
std::string FolderGroup(const std::string& path);

}  // namespace plat
