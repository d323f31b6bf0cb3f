// Reading a backup: the header alone, or a restore that is all or nothing. Each
// entry is checked and decoded a block at a time into a new file beside its
// target in one pass over the backup; only when all are written are they listed
// in the restore journal and renamed over their targets, and a failure before
// takes them all away. Entries that would put a backup in the folder, or an
// older copy over one there, are passed over.
#include "core/backup.h"

#include <filesystem>
#include <limits>
#include <set>
#include <system_error>

#include "backup_head.h"
#include "backup_paths.h"
#include "core/backup_format.h"
#include "core/file_error.h"
#include "core/lzss.h"
#include "core/message_sink.h"
#include "core/private_file.h"
#include "core/progress.h"
#include "core/restore_journal.h"
#include "platform/codec.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

using backup_paths::Canonical;
using backup_paths::WithSlash;

constexpr std::int64_t kWholeFile = std::numeric_limits<std::int64_t>::max();

// The files of the account manager, readable by their owner only, but in a
// folder that a machine's users share (a machine installation's data folder),
// where they take the folder's access.
bool IsPrivateFile(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  return (name == "konten.dat" || name == "umsatz.dat") && IsForItsOwnerOnly(path);
}

// Writes to a file and keeps the 8-bit sum of what went through.
class SummingSink : public CByteSink {
 public:
  explicit SummingSink(plat::File& file) : file_(file) {}
  void Write(const std::uint8_t* data, std::size_t n) override {
    sum = ByteSum(data, n, sum);
    file_.Write(data, n);
  }
  std::uint8_t sum = 0;

 private:
  plat::File& file_;
};

}  // namespace

// Opens the backup for reading, locked against writers, and checks its header.
// A file that cannot be opened, locked or read is told apart (FailedOnFile).
bool CBackup::OpenBackup(const std::string& path, plat::File* file, std::int32_t* date, std::int32_t* data_version) {
  plat::FileCause cause = plat::FileCause::None;
  failed_on_file_ = true;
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
  failed_on_file_ = false;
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
  ForgetRestore();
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
  plat::FolderLock folder_lock;
  ok = ok && LockTargetFolder(root, &folder_lock) && BeginSideList(root);
  if (ok) {
    began = BeginProgress(static_cast<int>(backup_length_ / 1024), 0);
    ok = WriteSideFiles(in, root) && ReplaceTargets(root);
    if (!ok) Discard();
  }
  side_list_.End();
  in.Close();
  ForgetRestore();
  if (began) EndProgress();
  if (status) status->SetText("");
  return ok ? 1 : 0;
}

// One restore at a time writes into a folder, and never while a starting copy
// of the program finishes an earlier one there.
bool CBackup::LockTargetFolder(const std::string& root, plat::FolderLock* lock) {
  bool missing = false;
  if (lock->TryLock(root, &missing)) return true;
  if (missing) {
    ShowFileError(root, plat::FileCause::FileNotFound);
  } else {
    ShowStandardMessage("Wiederherstellen abgebrochen: In den Ordner " + root +
                            " stellt gerade eine andere Kopie des Programms Daten wieder her.",
                        plat::kMbOk);
  }
  return false;
}

// Starts the list of the side files this restore makes, for the next start to
// remove them should the restore stop before its journal.
bool CBackup::BeginSideList(const std::string& root) {
  try {
    side_list_.Begin(root);
    return true;
  } catch (const plat::FileException& e) {
    ShowFileError(e.path(), e);
    return false;
  }
}

// Lists a side file before it is made; false (shown) when the list cannot
// take it.
bool CBackup::ListSide(const std::string& side) {
  try {
    side_list_.Add(side);
    return true;
  } catch (const plat::FileException& e) {
    ShowFileError(e.path(), e);
    return false;
  }
}

// Checks and writes the entries one after the other, each as it comes.
bool CBackup::WriteSideFiles(plat::File& in, const std::string& root) {
  const std::string backup = Canonical(backup_path_);
  std::int64_t pos = kBackupHeaderSize;
  try {
    while (pos < backup_length_) {
      RestoreItem item;
      if (!ReadEntry(in, root, pos, &item)) return false;
      const bool written = LeavesOut(in, backup, item) ? PassOver(in, item, &pos) : WriteSideFile(in, root, item, &pos);
      if (!written) return false;
      StepProgress(static_cast<int>(pos / 1024));
    }
  } catch (const plat::FileException& e) {
    ShowFileError(backup_path_, e);
    return false;
  }
  return true;
}

// Reads and checks the entry header at pos: its version, its name, and the
// way to its target.
bool CBackup::ReadEntry(plat::File& in, const std::string& root, std::int64_t pos, RestoreItem* item) {
  BackupEntryBytes bytes{};
  in.Seek(pos);
  if (in.Read(bytes.data(), bytes.size()) < bytes.size()) {
    throw plat::FileException(plat::FileCause::EndOfFile, backup_path_);
  }
  CBackupEntry entry;
  UnpackBackupEntry(bytes, &entry);
  if (entry.version != kBackupEntryVersion) {
    ShowStandardMessage("Falsche Backupversion", plat::kMbOk);
    return false;
  }
  if (!PathFromEntryName(entry.name, &item->relative)) {
    ShowStandardMessage("Die Sicherung enthält einen unzulässigen Dateinamen:\n" + plat::FromCp1252(entry.name),
                        plat::kMbOk);
    return false;
  }
  item->path = root + item->relative;
  if (item->relative == kRestoreJournalName || item->relative == kRestoreListName) {
    ShowStandardMessage("Die Sicherung enthält einen unzulässigen Dateinamen:\n" + plat::FromCp1252(entry.name),
                        plat::kMbOk);
    return false;
  }
  if (!RefuseFileAndFolder(root, item->relative) || !RefuseLinkOnPath(root, item->relative)) return false;
  item->offset = pos + kBackupEntrySize;
  item->length = entry.length;
  item->sum = entry.sum;
  return true;
}

// Whether the restore leaves the entry out, decided before anything of it is
// written: an entry that names the backup being read (backup, canonical), one
// whose target in the folder is a backup (a copy newer than the entry, which
// an earlier version stored with the folder's other files), and one whose data
// is a backup. The rest of the backup is restored.
bool CBackup::LeavesOut(plat::File& in, const std::string& backup, const RestoreItem& item) {
  if (Canonical(item.path) == backup || backup_head::IsBackupAt(item.path)) return true;
  in.Seek(item.offset);
  CFileSource source(in);
  CMemorySink head;
  lzss_->Decode(source, head, kBackupHeaderSize);  // a damaged entry shows when it is read whole
  return IsBackupHeader(head.bytes.data(), head.bytes.size());
}

// Reads over an entry that is left out, checking its length as for one that is
// restored, and moves *pos behind its compressed data.
bool CBackup::PassOver(plat::File& in, const RestoreItem& item, std::int64_t* pos) {
  CSumSink sink;
  LzssResult result;
  if (!DecodeEntry(in, item, sink, &result)) return false;
  *pos = item.offset + result.consumed;
  return true;
}

// A backup that names one path both as a file and as a folder on the way to
// another file cannot be restored whole: it is refused before anything is
// renamed. Remembers the entry's folders for the entries after it.
bool CBackup::RefuseFileAndFolder(const std::string& root, const std::string& relative) {
  std::string clash;
  if (entry_folders_.count(root + relative) != 0) clash = root + relative;
  std::vector<std::string> folders;
  for (std::size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', slash + 1)) {
    folders.push_back(root + relative.substr(0, slash));
    if (clash.empty() && targets_.count(folders.back()) != 0) clash = folders.back();
  }
  if (!clash.empty()) {
    ShowStandardMessage("Die Sicherung ist beschädigt: Sie nennt " + clash +
                            " als Datei und als Ordner. Es wurde nichts wiederhergestellt.",
                        plat::kMbOk);
    return false;
  }
  entry_folders_.insert(folders.begin(), folders.end());
  return true;
}

// A restore never writes through a link below the target folder (the target
// folder itself was chosen by the user and may be one).
bool CBackup::RefuseLinkOnPath(const std::string& root, const std::string& relative) {
  for (std::size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', slash + 1)) {
    const std::string folder = root + relative.substr(0, slash);
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(folder, ec))) {
      ShowStandardMessage("Wiederherstellen abgebrochen: " + folder + " ist ein symbolischer Link.", plat::kMbOk);
      return false;
    }
  }
  return true;
}

// A side file is named after its target and never takes the name of a file
// there, of a side file or of an earlier entry's target.
std::string CBackup::FreeSideName(const std::string& target) const {
  std::string side = RestoreSideName(target, 0);
  std::error_code ec;
  for (int n = 1; targets_.count(side) != 0 || sides_.count(side) != 0 || fs::exists(fs::symlink_status(side, ec));
       ++n) {
    side = RestoreSideName(target, n);
  }
  return side;
}

// An entry whose target, or a folder on its way, is the side file of an
// earlier one moves that side file to another free name first.
bool CBackup::MoveSideFilesFrom(const std::string& root, const std::string& relative) {
  for (std::size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', slash + 1)) {
    if (!MoveSideFileFrom(root + relative.substr(0, slash))) return false;
  }
  return MoveSideFileFrom(root + relative);
}

bool CBackup::MoveSideFileFrom(const std::string& target) {
  if (sides_.count(target) == 0) return true;
  for (Staged& staged : staged_) {
    if (staged.side != target) continue;
    const std::string side = FreeSideName(staged.target);
    if (!ListSide(side)) return false;
    plat::FileCause cause = plat::FileCause::None;
    if (!plat::RenameFile(target, side, &cause)) {
      ShowFileError(staged.target, cause);
      return false;
    }
    sides_.erase(target);
    sides_.insert(side);
    staged.side = side;
  }
  return true;
}

// Writes one entry into a new file beside its target and moves *pos behind its
// compressed data. The file is made for its owner only and gets the target's
// access bits once complete; a private file keeps 0600, a file without a
// target to replace is made with the umask's bits. In a folder the machine's
// users share, plat::File gives each the folder's rule instead.
bool CBackup::WriteSideFile(plat::File& in, const std::string& root, const RestoreItem& item, std::int64_t* pos) {
  targets_.insert(item.path);
  if (!MoveSideFilesFrom(root, item.relative)) return false;
  std::error_code ec;
  const fs::file_status old = fs::status(item.path, ec);
  if (fs::exists(old) && !fs::is_regular_file(old)) {
    ShowFileError(item.path, plat::FileCause::BadPath);
    return false;
  }
  if (!MakeFolders(root, item.relative)) return false;
  const int old_mode = static_cast<int>(old.permissions() & fs::perms::mask);
  const int mode = IsPrivateFile(item.path) ? 0600 : fs::is_regular_file(old) ? old_mode : -1;
  const std::string side = FreeSideName(item.path);
  if (!ListSide(side)) return false;
  plat::File out;
  plat::FileCause cause = plat::FileCause::None;
  const auto create = mode >= 0 ? plat::File::Create::KeepPrivate : plat::File::Create::Keep;
  if (!out.TryOpen(side, plat::File::Access::ReadWrite, create, &cause)) {
    ShowFileError(item.path, cause);
    return false;
  }
  staged_.push_back({side, item.path});
  sides_.insert(side);
  std::uint8_t sum = 0;
  return DecodeInto(in, item, out, mode, &sum, pos) && SumAccepted(item, sum);
}

// Decodes the entry's data into sink and checks its length: false when it
// does not match (shown). A backup cut short throws plat::FileException, as
// does a file error of either side.
bool CBackup::DecodeEntry(plat::File& in, const RestoreItem& item, CByteSink& sink, LzssResult* result) {
  in.Seek(item.offset);
  CFileSource source(in);
  *result = lzss_->Decode(source, sink, item.length);
  if (result->status == LzssStatus::Truncated) throw plat::FileException(plat::FileCause::EndOfFile, backup_path_);
  if (result->status == LzssStatus::TooLong || result->produced != item.length) {
    ShowStandardMessage("Fehler: Die Sicherung ist beschädigt, die Länge der Datei stimmt nicht.\n" + item.path,
                        plat::kMbOk);
    return false;
  }
  return true;
}

// Decodes the entry into out, checking its length on the way, and syncs it.
bool CBackup::DecodeInto(plat::File& in, const RestoreItem& item, plat::File& out, int mode, std::uint8_t* sum,
                         std::int64_t* pos) {
  SummingSink sink(out);
  LzssResult result;
  try {
    out.SetLength(0);
    if (!DecodeEntry(in, item, sink, &result)) return false;
    out.Flush();
    if (mode >= 0) out.SetMode(mode);
    *pos = item.offset + result.consumed;
  } catch (const plat::FileException& e) {
    ShowFileError(e.path() == out.path() ? item.path : e.path(), e.cause());
    return false;
  }
  out.Close();
  *sum = sink.sum;
  return true;
}

// A sum that differs from the stored one asks whether to go on.
bool CBackup::SumAccepted(const RestoreItem& item, std::uint8_t sum) {
  if (sum == item.sum) return true;
  const std::string text = "Fehler: Checksumme stimmt nicht überein\n" + item.path + " (" + std::to_string(sum) +
                           " != " + std::to_string(item.sum) + ")\n\nTrotzdem fortsetzen?";
  return ShowStandardMessage(text, plat::kMbOkCancel) == plat::kIdOk;
}

// Creates the missing folders on the entry's path, remembering each so that a
// failed restore can take them away again.
bool CBackup::MakeFolders(const std::string& root, const std::string& relative) {
  for (std::size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', slash + 1)) {
    const std::string folder = root + relative.substr(0, slash);
    if (plat::DirectoryExists(folder)) continue;
    if (!plat::CreatePath(folder)) {
      ShowFileError(root + relative, plat::FileCause::BadPath);
      return false;
    }
    made_folders_.push_back(folder);
  }
  return true;
}

// Locks every old file whole, so no running copy writes while the files are
// swapped, then lists the renames in the restore journal and finishes them. A
// target that has become a backup since its entry was written (another running
// copy may save one over any file) stays: that entry's side file is dropped.
// Once the journal is written the restore is decided: a step that fails after
// it leaves the journal and the side files for the next start to finish.
bool CBackup::ReplaceTargets(const std::string& root) {
  std::vector<plat::File> old(staged_.size());
  plat::FileCause cause = plat::FileCause::None;
  std::vector<RestoreMove> moves;
  try {
    for (std::size_t i = 0; i < staged_.size(); ++i) {
      const std::string& target = staged_[i].target;
      if (plat::FileExists(target)) {
        if (!old[i].TryOpen(target, plat::File::Access::ReadWrite, plat::File::Create::No, &cause)) {
          ShowFileError(target, cause);
          return false;
        }
        if (!LockWhole(old[i])) throw plat::FileException(plat::FileCause::SharingViolation, target);
      }
      if (backup_head::IsBackupAt(target)) {
        plat::RemoveFile(staged_[i].side);
        continue;
      }
      moves.push_back({staged_[i].side.substr(root.size()), target.substr(root.size())});
    }
  } catch (const plat::FileException& e) {
    ShowFileError(e.path(), e);
    return false;
  }
  try {
    WriteRestoreJournal(root, moves);
  } catch (const plat::FileException& e) {
    ShowFileError(e.path(), e);
    plat::RemoveFile(root + kRestoreJournalName);
    return false;
  }
  const bool done = FinishRestoreJournal(root, moves);
  staged_.clear();  // renamed, or named in the journal for the next start
  made_folders_.clear();
  return done;
}

void CBackup::ForgetRestore() {
  staged_.clear();
  entry_folders_.clear();
  made_folders_.clear();
  targets_.clear();
  sides_.clear();
}

// Removes the side files not yet renamed and the folders this restore made.
void CBackup::Discard() {
  for (const Staged& staged : staged_) plat::RemoveFile(staged.side);
  for (auto it = made_folders_.rbegin(); it != made_folders_.rend(); ++it) plat::RemoveFolder(*it);
}
