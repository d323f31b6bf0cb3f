// Reading a backup: the header alone, or a restore in two passes. The first
// pass decodes every entry into memory once, checking names, lengths and sums;
// only a backup that passed is written, each file whole beside its target and
// renamed over it.
#include "core/backup.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "backup_paths.h"
#include "core/backup_format.h"
#include "core/file_error.h"
#include "core/lzss.h"
#include "core/message_sink.h"
#include "core/progress.h"
#include "platform/codec.h"
#include "platform/folders.h"

namespace {

using backup_paths::Canonical;
using backup_paths::WithSlash;

constexpr std::int64_t kWholeFile = std::numeric_limits<std::int64_t>::max();

std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

}  // namespace

// Opens the backup for reading, locked against writers, and checks its header.
bool CBackup::OpenBackup(const std::string& path, plat::File* file, std::int32_t* date, std::int32_t* data_version) {
  plat::FileCause cause = plat::FileCause::None;
  if (!file->TryOpen(path, plat::File::Access::Read, plat::File::Create::No, &cause)) {
    ShowFileError(path, cause);
    return false;
  }
  BackupHeaderBytes bytes{};
  try {
    if (!file->TryLock(0, kWholeFile)) throw plat::FileException(plat::FileCause::SharingViolation, path);
    file->Read(bytes.data(), bytes.size());
  } catch (const plat::FileException& e) {
    ShowFileError(path, e);
    return false;
  }
  const CBackupHeader header = UnpackBackupHeader(bytes);
  if (header.size != kBackupHeaderSize) {
    ShowStandardMessage("Backup-Head falsch", plat::kMbOk);
    return false;
  }
  *date = header.date;
  *data_version = header.data_version;
  return true;
}

int CBackup::ReadInfo(const std::string& backup_path, std::int32_t* data_version, CDatum* date) {
  plat::File file;
  std::int32_t packed = 0;
  if (!OpenBackup(backup_path, &file, &packed, data_version)) return 0;
  date->Unpack(packed);
  return 1;
}

int CBackup::Restore(const std::string& backup_path, const std::string& target_folder, IStatusText* status) {
  const std::string root = WithSlash(target_folder);
  backup_path_ = backup_path;
  plat::File in;
  std::int32_t date = 0;
  std::int32_t data_version = 0;
  bool ok = OpenBackup(backup_path, &in, &date, &data_version);
  std::vector<std::uint8_t> backup;
  if (ok) {
    try {
      backup_length_ = in.Length();
      backup.resize(static_cast<std::size_t>(backup_length_));
      in.Seek(0);
      backup.resize(in.Read(backup.data(), backup.size()));
    } catch (const plat::FileException& e) {
      ShowFileError(backup_path, e);
      ok = false;
    }
  }
  in.Close();
  int began = 0;
  if (ok) {
    // One bar over checking and writing.
    began = BeginProgress(static_cast<int>(backup_length_ * 2 / 1024), 0);
    std::vector<Restored> plan;
    ok = CheckEntries(backup, root, &plan) && WriteEntries(plan);
  }
  if (began) EndProgress();
  if (status) status->SetText("");
  return ok ? 1 : 0;
}

bool CBackup::CheckEntries(const std::vector<std::uint8_t>& backup, const std::string& root,
                           std::vector<Restored>* plan) {
  std::size_t pos = kBackupHeaderSize;
  try {
    while (pos < backup.size()) {
      if (!CheckEntry(backup, root, &pos, plan)) return false;
      StepProgress(static_cast<int>(pos / 1024));
    }
  } catch (const plat::FileException& e) {
    ShowFileError(backup_path_, e);
    return false;
  }
  return true;
}

// Decodes the entry at *pos into memory, checks it and moves *pos behind it.
bool CBackup::CheckEntry(const std::vector<std::uint8_t>& backup, const std::string& root, std::size_t* pos,
                         std::vector<Restored>* plan) {
  if (backup.size() - *pos < static_cast<std::size_t>(kBackupEntrySize)) {
    throw plat::FileException(plat::FileCause::EndOfFile, backup_path_);
  }
  BackupEntryBytes bytes{};
  std::copy_n(backup.begin() + static_cast<std::ptrdiff_t>(*pos), bytes.size(), bytes.begin());
  CBackupEntry entry;
  UnpackBackupEntry(bytes, &entry);
  if (entry.version != kBackupEntryVersion) {
    ShowStandardMessage("Falsche Backupversion", plat::kMbOk);
    return false;
  }
  std::string relative;
  if (!PathFromEntryName(entry.name, &relative)) {
    ShowStandardMessage("Die Sicherung enthält einen unzulässigen Dateinamen:\n" + plat::FromCp1252(entry.name),
                        plat::kMbOk);
    return false;
  }
  const std::string path = root + relative;
  if (Canonical(path) == Canonical(backup_path_)) {
    ShowFileError(path, plat::FileCause::SharingViolation);
    return false;
  }
  const std::size_t start = *pos + kBackupEntrySize;
  Restored restored{path, {}};
  const LzssResult result =
      lzss_->Decode(backup.data() + start, backup.size() - start, restored.data, entry.length);
  if (result.status == LzssStatus::Truncated) throw plat::FileException(plat::FileCause::EndOfFile, backup_path_);
  if (result.status == LzssStatus::TooLong || result.produced != entry.length) {
    ShowStandardMessage("Fehler: Die Sicherung ist beschädigt, die Länge der Datei stimmt nicht.\n" + path,
                        plat::kMbOk);
    return false;
  }
  const std::uint8_t sum = ByteSum(restored.data.data(), restored.data.size());
  if (sum != entry.sum) {
    const std::string text = "Fehler: Checksumme stimmt nicht überein\n" + path + " (" + std::to_string(sum) +
                             " != " + std::to_string(entry.sum) + ")\n\nTrotzdem fortsetzen?";
    if (ShowStandardMessage(text, plat::kMbOkCancel) != plat::kIdOk) return false;
  }
  plan->push_back(std::move(restored));
  *pos = start + static_cast<std::size_t>(result.consumed);
  return true;
}

// The second half of the bar moves with the bytes written.
bool CBackup::WriteEntries(const std::vector<Restored>& plan) {
  std::int64_t total = 1, done = 0;
  for (const Restored& entry : plan) total += static_cast<std::int64_t>(entry.data.size());
  for (const Restored& entry : plan) {
    if (!WriteEntry(entry)) return false;
    done += static_cast<std::int64_t>(entry.data.size());
    StepProgress(static_cast<int>((backup_length_ + done * backup_length_ / total) / 1024));
  }
  return true;
}

// Takes the whole-file lock that keeps running copies out while the file is
// replaced; other copies hold their record locks only for moments.
bool CBackup::LockWhole(plat::File& file) {
  bool locked = file.TryLock(0, kWholeFile);
  for (int i = 1; !locked && i < lock_tries_; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(lock_interval_ms_));
    locked = file.TryLock(0, kWholeFile);
  }
  return locked;
}

// Writes the file beside its target and renames it over the target, under the
// old file's whole-file lock.
bool CBackup::WriteEntry(const Restored& entry) {
  const std::string folder = ParentOf(entry.path);
  if (!plat::DirectoryExists(folder) && !plat::CreatePath(folder)) {
    ShowFileError(entry.path, plat::FileCause::BadPath);
    return false;
  }
  plat::File old;
  plat::FileCause cause = plat::FileCause::None;
  try {
    if (plat::FileExists(entry.path)) {
      if (!old.TryOpen(entry.path, plat::File::Access::ReadWrite, plat::File::Create::No, &cause)) {
        ShowFileError(entry.path, cause);
        return false;
      }
      if (!LockWhole(old)) throw plat::FileException(plat::FileCause::SharingViolation, entry.path);
    }
  } catch (const plat::FileException& e) {
    ShowFileError(entry.path, e);
    return false;
  }
  const std::string temp = entry.path + ".tmp";
  plat::File out;
  if (!out.TryOpen(temp, plat::File::Access::ReadWrite, plat::File::Create::Truncate, &cause)) {
    ShowFileError(entry.path, cause);
    return false;
  }
  try {
    out.Write(entry.data.data(), entry.data.size());
    out.Flush();
  } catch (const plat::FileException& e) {
    out.Close();
    plat::RemoveFile(temp);
    ShowFileError(entry.path, e.cause());
    return false;
  }
  out.Close();
  if (!plat::RenameFile(temp, entry.path, &cause)) {
    plat::RemoveFile(temp);
    ShowFileError(entry.path, cause);
    return false;
  }
  return true;
}
