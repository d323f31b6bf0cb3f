// Reading a backup: the header alone, or a restore in two passes. The first
// pass decodes every entry without writing, checking names, lengths and sums;
// only a backup that passed is written, each file in place so other running
// copies see the restored data.
#include "core/backup.h"

#include <limits>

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
  int began = 0;
  if (ok) {
    try {
      backup_length_ = in.Length();
    } catch (const plat::FileException& e) {
      ShowFileError(backup_path, e);
      ok = false;
    }
  }
  if (ok) {
    // One bar over both passes.
    began = BeginProgress(static_cast<int>(backup_length_ * 2 / 1024), 0);
    std::vector<Planned> plan;
    ok = CheckEntries(in, root, &plan) && WriteEntries(in, plan);
  }
  in.Close();
  if (began) EndProgress();
  if (status) status->SetText("");
  return ok ? 1 : 0;
}

bool CBackup::CheckEntries(plat::File& in, const std::string& root, std::vector<Planned>* plan) {
  std::int64_t pos = kBackupHeaderSize;
  try {
    while (pos < backup_length_) {
      if (!CheckEntry(in, root, &pos, plan)) return false;
      StepProgress(static_cast<int>(pos / 1024));
    }
  } catch (const plat::FileException& e) {
    ShowFileError(backup_path_, e);
    return false;
  }
  return true;
}

// Decodes the entry at *pos without writing it and moves *pos behind it.
bool CBackup::CheckEntry(plat::File& in, const std::string& root, std::int64_t* pos, std::vector<Planned>* plan) {
  BackupEntryBytes bytes{};
  in.Seek(*pos);
  if (in.Read(bytes.data(), bytes.size()) < bytes.size()) {
    throw plat::FileException(plat::FileCause::EndOfFile, backup_path_);
  }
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
  CFileSource source(in);
  CSumSink sink;
  const LzssResult result = lzss_->Decode(source, sink, entry.length);
  if (result.status == LzssStatus::Truncated) throw plat::FileException(plat::FileCause::EndOfFile, backup_path_);
  if (result.status == LzssStatus::TooLong || result.produced != entry.length) {
    ShowStandardMessage("Fehler: Die Sicherung ist beschädigt, die Länge der Datei stimmt nicht.\n" + path,
                        plat::kMbOk);
    return false;
  }
  if (sink.sum != entry.sum) {
    const std::string text = "Fehler: Checksumme stimmt nicht überein\n" + path + " (" + std::to_string(sink.sum) +
                             " != " + std::to_string(entry.sum) + ")\n\nTrotzdem fortsetzen?";
    if (ShowStandardMessage(text, plat::kMbOkCancel) != plat::kIdOk) return false;
  }
  const std::int64_t offset = *pos + kBackupEntrySize;
  plan->push_back({path, offset, entry.length});
  *pos = offset + result.consumed;
  return true;
}

bool CBackup::WriteEntries(plat::File& in, const std::vector<Planned>& plan) {
  for (const Planned& entry : plan) {
    if (!WriteEntry(in, entry)) return false;
    StepProgress(static_cast<int>((backup_length_ + entry.offset) / 1024));
  }
  return true;
}

bool CBackup::WriteEntry(plat::File& in, const Planned& entry) {
  const std::string folder = ParentOf(entry.path);
  if (!plat::DirectoryExists(folder) && !plat::CreatePath(folder)) {
    ShowFileError(entry.path, plat::FileCause::BadPath);
    return false;
  }
  plat::File out;
  plat::FileCause cause = plat::FileCause::None;
  if (!out.TryOpen(entry.path, plat::File::Access::ReadWrite, plat::File::Create::Truncate, &cause)) {
    ShowFileError(entry.path, cause);
    return false;
  }
  try {
    in.Seek(entry.offset);
    CFileSource source(in);
    CFileSink sink(out);
    const LzssResult result = lzss_->Decode(source, sink, entry.length);
    if (result.status != LzssStatus::Ok || result.produced != entry.length) {
      throw plat::FileException(plat::FileCause::InvalidFile, backup_path_);
    }
  } catch (const plat::FileException& e) {
    ShowFileError(e.path(), e);
    return false;
  }
  return true;
}
