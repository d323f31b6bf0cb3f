// Writing a backup: a counting walk that chooses the files and adds up their
// sizes, then one storing each as an entry header and compressed bytes. The file
// is written as a private file (for its owner only, or with the access of a
// folder the machine's users share) under a temporary name and renamed when
// complete.
#include "core/backup.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>

#include "backup_head.h"
#include "backup_paths.h"
#include "core/backup_format.h"
#include "core/file_error.h"
#include "core/lzss.h"
#include "core/message_sink.h"
#include "core/private_file.h"
#include "core/progress.h"
#include "core/working_files.h"

namespace {

using backup_paths::Canonical;
using backup_paths::WithSlash;

constexpr std::int64_t kWholeFile = std::numeric_limits<std::int64_t>::max();

std::uint64_t SizeOf(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

// Reads a file and keeps the count and 8-bit sum of what went through.
class SummingSource : public CByteSource {
 public:
  explicit SummingSource(plat::File& file) : file_(file) {}
  std::size_t Read(std::uint8_t* buffer, std::size_t n) override {
    const std::size_t got = file_.Read(buffer, n);
    count += static_cast<std::int64_t>(got);
    sum = ByteSum(buffer, got, sum);
    return got;
  }
  std::int64_t count = 0;
  std::uint8_t sum = 0;

 private:
  plat::File& file_;
};

// The temporary backup file, new and private: a file left by an earlier run is
// removed first, so no one holds it open from before. For its owner only it is
// 0600 even when the old file stayed; in a folder the machine's users share
// plat::File gives it the folder's rule, for every member.
bool OpenPrivate(const std::string& path, plat::File* out, plat::FileCause* cause) {
  plat::RemoveFile(path);  // a missing file is fine
  const bool owner_only = IsForItsOwnerOnly(path);
  const auto create = owner_only ? plat::File::Create::KeepPrivate : plat::File::Create::Keep;
  if (!out->TryOpen(path, plat::File::Access::ReadWrite, create, cause)) return false;
  try {
    out->SetLength(0);
    if (owner_only) out->SetMode(0600);
  } catch (const plat::FileException& e) {
    *cause = e.cause();
    return false;
  }
  return true;
}

}  // namespace

CBackup::CBackup() : lzss_(std::make_unique<CLzss>()) {}
CBackup::~CBackup() = default;

void CBackup::SetLockWait(int tries, int interval_ms) {
  lock_tries_ = tries;
  lock_interval_ms_ = interval_ms;
}

int CBackup::Create(const std::string& folder, const std::string& backup_path, std::int32_t data_version) {
  const std::string root = WithSlash(folder);
  const std::string temp = backup_path + backup_head::kTemporarySuffix;
  skip_ = {Canonical(backup_path), Canonical(temp)};
  stores_.clear();

  CBackupHeader header;
  header.date = CDatum::Today().Pack();
  header.data_version = data_version;

  count_only_ = 1;
  total_ = 0;
  AddDirectory(root, "", nullptr);
  const int began = BeginProgress(static_cast<int>(total_ / 1024), 0);

  plat::File out;
  plat::FileCause cause = plat::FileCause::None;
  bool ok = OpenPrivate(temp, &out, &cause);
  if (!ok) {
    ShowFileError(backup_path, cause);
  } else {
    try {
      const BackupHeaderBytes bytes = PackBackupHeader(header);
      out.Write(bytes.data(), bytes.size());
      count_only_ = 0;
      total_ = 0;
      ok = AddDirectory(root, "", &out);
      if (ok) {
        out.Flush();
        last_length_ = static_cast<int>(out.Length());
      }
    } catch (const plat::FileException& e) {
      ShowFileError(e.path(), e);
      ok = false;
    }
    out.Close();
    if (ok && !plat::RenameFile(temp, backup_path, &cause)) {
      ShowFileError(backup_path, cause);
      ok = false;
    }
    if (!ok) plat::RemoveFile(temp);
  }
  if (began) EndProgress();
  return ok ? 1 : 0;
}

namespace {

struct WalkEntry {
  std::string name;
  enum Kind { kFile, kFolder, kLink, kOther } kind = kOther;
};

// The entries of a folder sorted by name, links not followed; false (with the
// cause) when the folder cannot be read.
bool ListFolder(const std::string& folder, std::vector<WalkEntry>* entries, plat::FileCause* cause) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    WalkEntry entry;
    entry.name = it->path().filename().string();
    const std::filesystem::file_status status = it->symlink_status(ec);
    if (ec) break;
    if (std::filesystem::is_symlink(status)) entry.kind = WalkEntry::kLink;
    else if (std::filesystem::is_directory(status)) entry.kind = WalkEntry::kFolder;
    else if (std::filesystem::is_regular_file(status)) entry.kind = WalkEntry::kFile;
    entries->push_back(std::move(entry));
  }
  std::sort(entries->begin(), entries->end(), [](const WalkEntry& a, const WalkEntry& b) { return a.name < b.name; });
  if (ec) *cause = plat::CauseFromErrno(ec.value());
  return !ec;
}

}  // namespace

// Walks folder (with a trailing "/"); prefix is the relative path of folder.
// Counts only while count_only_ is set; else stores each file that Stores
// chooses into out. Links are not followed (a link to a folder outside would
// come back as a real folder); an unreadable folder fails the backup.
bool CBackup::AddDirectory(const std::string& folder, const std::string& prefix, plat::File* out) {
  const std::string root = folder.substr(0, folder.size() - (prefix.empty() ? 0 : prefix.size() + 1));
  std::vector<WalkEntry> entries;
  plat::FileCause cause = plat::FileCause::None;
  if (!ListFolder(folder, &entries, &cause)) {
    if (!count_only_) ShowFileError(folder, cause);
    return false;
  }
  for (const WalkEntry& entry : entries) {
    const std::string path = folder + entry.name;
    const std::string relative = prefix.empty() ? entry.name : prefix + "/" + entry.name;
    if (entry.kind == WalkEntry::kLink) {
      if (!count_only_) ShowStandardMessage("Die Verknüpfung wurde nicht gesichert:\n" + path, plat::kMbOk);
      continue;
    }
    if (entry.kind == WalkEntry::kFolder) {
      if (!AddDirectory(path + "/", relative, out)) return false;
      continue;
    }
    if (entry.kind != WalkEntry::kFile || !Stores(root, path, relative)) continue;
    if (count_only_) {
      total_ += SizeOf(path);
      continue;
    }
    if (!AddFile(path, relative, out)) {
      ShowStandardMessage("Fehler beim Komprimieren der Datei " + path + ".", plat::kMbOk);
      return false;
    }
    StepProgress(static_cast<int>(total_ / 1024));
  }
  return true;
}

// Whether the walk stores the file. Left out are the backup being written and
// its temporary file, the program's working files (core/working_files.h), and
// every other backup and backup's temporary file in the folder, told by its
// first bytes (brought back by a restore, an older copy would replace the newer
// one). Each file is judged once, by the first walk that meets it: its head is
// read in the counting pass, not again while storing.
bool CBackup::Stores(const std::string& root, const std::string& path, const std::string& relative) {
  const auto known = stores_.find(path);
  if (known != stores_.end()) return known->second;
  const bool stores = !IsOwnBackupFile(path) && !IsWorkingFile(root, relative) &&
                      !backup_head::IsBackupOrItsTemporaryFileAt(path);
  stores_.emplace(path, stores);
  return stores;
}

bool CBackup::IsOwnBackupFile(const std::string& path) const {
  const std::string canonical = Canonical(path);
  for (const std::string& s : skip_) {
    if (canonical == s) return true;
  }
  return false;
}

bool CBackup::AddFile(const std::string& path, const std::string& relative, plat::File* out) {
  plat::File file;
  plat::FileCause cause = plat::FileCause::None;
  if (!file.TryOpen(path, plat::File::Access::Read, plat::File::Create::No, &cause)) {
    ShowFileError(path, cause);
    return false;
  }
  try {
    if (!LockWhole(file)) throw plat::FileException(plat::FileCause::LockViolation, path);
    const bool ok = StoreLocked(file, relative, out);
    file.Unlock(0, kWholeFile);
    return ok;
  } catch (const plat::FileException& e) {
    ShowFileError(e.path(), e);
    return false;
  }
}

// Stores the file, held under a shared lock so that a running copy writing it
// under its exclusive locks is never caught halfway: the entry header first
// with a zero length and sum, then the compressed bytes read a block at a
// time, then the header again with the length and sum that went through.
bool CBackup::StoreLocked(plat::File& file, const std::string& relative, plat::File* out) {
  CBackupEntry entry;
  if (!EntryNameFromPath(relative, &entry.name)) {
    ShowFileError(file.path(), plat::FileCause::BadPath);
    return false;
  }
  if (file.Length() > std::numeric_limits<std::int32_t>::max()) {
    throw plat::FileException(plat::FileCause::Generic, file.path());
  }
  const std::int64_t header_at = out->Position();
  BackupEntryBytes bytes = PackBackupEntry(entry);
  out->Write(bytes.data(), bytes.size());
  SummingSource source(file);
  CFileSink sink(*out);
  lzss_->Encode(source, sink);
  if (source.count > std::numeric_limits<std::int32_t>::max()) {
    throw plat::FileException(plat::FileCause::Generic, file.path());
  }
  entry.length = static_cast<std::int32_t>(source.count);
  entry.sum = source.sum;
  total_ += static_cast<std::uint64_t>(source.count);
  const std::int64_t end = out->Position();
  bytes = PackBackupEntry(entry);
  out->Seek(header_at);
  out->Write(bytes.data(), bytes.size());
  out->Seek(end);
  return true;
}

// Takes the whole-file lock, waiting for a running copy that holds a record
// lock only for moments.
bool CBackup::LockWhole(plat::File& file) {
  bool locked = file.TryLock(0, kWholeFile);
  for (int i = 1; !locked && i < lock_tries_; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(lock_interval_ms_));
    locked = file.TryLock(0, kWholeFile);
  }
  return locked;
}
