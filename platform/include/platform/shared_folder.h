// What a machine-wide installation needs of the file system's owners and
// modes: the creation mask of the process and a folder that every ordinary
// user of the machine may write in.
#pragma once

#include <string>

namespace plat {

// Sets the mask that the modes of files and folders made from now on are
// reduced by (022: others may read, only the owner writes).
void SetCreationMask(unsigned mask);

// Makes a folder the workplace of the machine's ordinary users, the members of
// the group "users", and closed to everyone else: the folder gets that group and
// mode 2770 (what is made inside takes the group), and a default access list
// gives the group read and write access to every file made inside, whatever the
// creating user's mask, and others none. false when the group does not exist or
// the folder's group or mode cannot be set; where the file system keeps no
// access lists the folder stays at 2770.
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
