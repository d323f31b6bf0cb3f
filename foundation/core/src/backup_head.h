// Telling backups and their temporary files among the files of a folder by
// their first bytes, wherever they lie and whatever they are called: a backup
// leaves them out, and a restore never puts an older copy over one.
#pragma once

#include <string>

namespace backup_head {

// The ending of a backup's temporary file behind the backup's own name.
inline constexpr char kTemporarySuffix[] = ".tmp";

// Whether the file at path begins with a backup's whole file header. False
// when it cannot be opened or read.
bool IsBackupAt(const std::string& path);

// Whether the file at path is a backup (as IsBackupAt) or a backup's temporary
// file: a name ending in ".tmp" whose bytes, while another running copy has
// only begun to write it, are a start of that header, none yet included. False
// when it cannot be opened or read.
bool IsBackupOrItsTemporaryFileAt(const std::string& path);

}  // namespace backup_head
