// Reading the first bytes of a file in the folder to tell a backup by its header.
#include "backup_head.h"

#include "core/backup_format.h"
#include "platform/file.h"

namespace backup_head {

namespace {

// The file's first bytes, at most a header's, and their number; false when the
// file cannot be opened or read (only a regular file is opened).
bool ReadHead(const std::string& path, BackupHeaderBytes* head, std::size_t* n) {
  plat::File file;
  if (!file.TryOpen(path, plat::File::Access::Read, plat::File::Create::No)) return false;
  try {
    *n = file.Read(head->data(), head->size());
  } catch (const plat::FileException&) {
    return false;
  }
  return true;
}

}  // namespace

bool IsBackupAt(const std::string& path) {
  BackupHeaderBytes head{};
  std::size_t n = 0;
  return ReadHead(path, &head, &n) && IsBackupHeader(head.data(), n);
}

bool IsBackupOrItsTemporaryFileAt(const std::string& path) {
  BackupHeaderBytes head{};
  std::size_t n = 0;
  if (!ReadHead(path, &head, &n)) return false;
  if (IsBackupHeader(head.data(), n)) return true;
  return path.ends_with(kTemporarySuffix) && BeginsLikeBackupHeader(head.data(), n);
}

}  // namespace backup_head
