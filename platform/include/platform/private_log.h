// Appending to a log file that holds personal data: created readable and writable
// by its owner only, or, in a folder that the machine's users share, by them.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Appends the bytes at the end of the file. A missing file is created with access
// for its owner only (0600), an existing one is set to 0600; in a folder that the
// machine's users share, either takes the folder's rule instead
// (kSharedFileMode with the folder's group, platform/shared_folder.h). A
// symbolic link or anything but a regular file in its place is not written.
// False when the file cannot be opened or fully written.
bool AppendToPrivateFile(const std::string& path, std::string_view bytes);

// As AppendToPrivateFile, for a file in a folder that ShareFolderWithUsers made,
// where the folder's rule lets every member append to what another one began.
// Elsewhere a missing file gets what the creation mask leaves of 0666 and an
// existing one keeps its access.
bool AppendToSharedFile(const std::string& path, std::string_view bytes);

}  // namespace plat
