// The one rule for files that hold private data (the account files, a backup
// of the data folder, which holds them too): a new one is its owner's alone,
// except in a folder that the machine's users share (a machine installation's
// data folder), where it takes that folder's rule for every file the suite
// makes there (plat::kSharedFileMode with the folder's group, which plat::File
// gives), so that no member locks the others out.
#pragma once

#include <string>

// Whether a private file at path is made for its owner only (0600): everywhere
// but in a folder that the machine's users share (plat::IsSharedWithUsers),
// judged by the folder the file lies in.
bool IsForItsOwnerOnly(const std::string& path);
