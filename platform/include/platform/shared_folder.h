// What a machine-wide installation needs of the file system's owners and
// modes: the creation mask of the process and a folder that every ordinary
// user of the machine may write in.
#pragma once

#include <string>

namespace plat {

// Sets the mask that the modes of files and folders made from now on are
// reduced by (022: others may read, only the owner writes).
void SetCreationMask(unsigned mask);

// Makes a folder writable for the machine's ordinary users, the members of the
// group "users": the folder gets that group and mode 2775 (what is made inside
// takes the group), and a default access list gives the group read and write
// access to every file made inside, whatever the creating user's mask. false
// when the group does not exist or the folder's group or mode cannot be set;
// where the file system keeps no access lists the folder stays at 2775.
bool ShareFolderWithUsers(const std::string& path);

}  // namespace plat
