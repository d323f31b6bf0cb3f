// Internal: rewriting a small file atomically while holding an exclusive lock, for
// the INI engine and the registry.
#pragma once

#include <functional>
#include <string>

#include "platform/ini.h"

namespace plat {

// Locks the file (creating it empty when missing, with the access the creation
// mask gives, or in a folder the machine's users share the folder's rule), reads
// its bytes, lets edit change them and replaces the file with the result through
// "<path>.tmp" and a rename, with the file's access bits or that rule. The
// lock is held on the file's inode; a writer that waited for a file that has since
// been replaced starts over on the new one. False when edit returns false or a step
// fails; the file is then unchanged. Only a regular file of at most
// kProfileFileLimit bytes is read; any other is left alone, with its fault in
// *fault, and never blocks (a FIFO) or fills memory (a device).
bool ReplaceFileLocked(const std::string& path, const std::function<bool(std::string&)>& edit,
                       ProfileFault* fault = nullptr);

// The whole file, or false when it cannot be read; as above, only a regular file
// of at most kProfileFileLimit bytes, else false with its fault in *fault.
bool ReadWholeFile(const std::string& path, std::string* bytes, ProfileFault* fault = nullptr);

}  // namespace plat
