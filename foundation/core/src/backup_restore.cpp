// Reading a backup: the header alone, or a restore that is all or nothing. A
// first pass walks every entry without producing its bytes, checking names,
// lengths and the folders on the way; a second decodes each entry a block at a
// time into a file beside its target; only when all are written are they
// renamed over their targets.
#include "core/backup.h"

#include <filesystem>
#include <limits>
#include <set>
#include <system_error>

#include "backup_paths.h"
#include "core/backup_format.h"
#include "core/file_error.h"
#include "core/lzss.h"
#include "core/message_sink.h"
#include "core/progress.h"
#include "platform/codec.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

using backup_paths::Canonical;
using backup_paths::WithSlash;

constexpr std::int64_t kWholeFile = std::numeric_limits<std::int64_t>::max();

// The files of the account manager, readable by their owner only.
bool IsPrivateName(const std::string& relative) {
  const std::string name = relative.substr(relative.rfind('/') + 1);
  return name == "konten.dat" || name == "umsatz.dat";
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
  staged_.clear();
  made_folders_.clear();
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
    // One bar over checking and writing.
    began = BeginProgress(static_cast<int>(backup_length_ * 2 / 1024), 0);
    std::vector<Planned> plan;
    ok = PlanEntries(in, root, &plan) && WriteSideFiles(in, root, plan) && ReplaceTargets();
    if (!ok) Discard();
  }
  in.Close();
  staged_.clear();
  made_folders_.clear();
  if (began) EndProgress();
  if (status) status->SetText("");
  return ok ? 1 : 0;
}

bool CBackup::PlanEntries(plat::File& in, const std::string& root, std::vector<Planned>* plan) {
  std::int64_t pos = kBackupHeaderSize;
  try {
    while (pos < backup_length_) {
      if (!PlanEntry(in, root, &pos, plan)) return false;
      StepProgress(static_cast<int>(pos / 1024));
    }
  } catch (const plat::FileException& e) {
    ShowFileError(backup_path_, e);
    return false;
  }
  return true;
}

// Reads the entry header at *pos, walks its compressed data and moves *pos
// behind it.
bool CBackup::PlanEntry(plat::File& in, const std::string& root, std::int64_t* pos, std::vector<Planned>* plan) {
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
  Planned planned;
  if (!PathFromEntryName(entry.name, &planned.relative)) {
    ShowStandardMessage("Die Sicherung enthält einen unzulässigen Dateinamen:\n" + plat::FromCp1252(entry.name),
                        plat::kMbOk);
    return false;
  }
  planned.path = root + planned.relative;
  if (Canonical(planned.path) == Canonical(backup_path_)) {
    ShowFileError(planned.path, plat::FileCause::SharingViolation);
    return false;
  }
  if (!RefuseLinkOnPath(root, planned.relative)) return false;
  std::error_code ec;
  const fs::file_status kind = fs::status(planned.path, ec);
  if (fs::exists(kind) && !fs::is_regular_file(kind)) {
    ShowFileError(planned.path, plat::FileCause::BadPath);
    return false;
  }
  CFileSource source(in);
  const LzssResult result = CLzss::Skip(source, entry.length);
  if (result.status == LzssStatus::Truncated) throw plat::FileException(plat::FileCause::EndOfFile, backup_path_);
  if (result.status == LzssStatus::TooLong || result.produced != entry.length) {
    ShowStandardMessage("Fehler: Die Sicherung ist beschädigt, die Länge der Datei stimmt nicht.\n" + planned.path,
                        plat::kMbOk);
    return false;
  }
  planned.offset = *pos + kBackupEntrySize;
  planned.length = entry.length;
  planned.sum = entry.sum;
  plan->push_back(std::move(planned));
  *pos += kBackupEntrySize + result.consumed;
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

// Side files are named after their target and never take the name of a file
// that exists or of another entry's target.
bool CBackup::WriteSideFiles(plat::File& in, const std::string& root, const std::vector<Planned>& plan) {
  std::set<std::string> taken;
  for (const Planned& entry : plan) taken.insert(entry.path);
  for (const Planned& entry : plan) {
    std::string side = entry.path + ".tmp";
    std::error_code ec;
    for (int n = 1; taken.count(side) != 0 || fs::exists(fs::symlink_status(side, ec)); ++n) {
      side = entry.path + ".tmp" + std::to_string(n);
    }
    taken.insert(side);
    if (!WriteSideFile(in, root, entry, side)) return false;
    StepProgress(static_cast<int>((backup_length_ + entry.offset) / 1024));
  }
  return true;
}

// Decodes one entry into its side file and syncs it. The file is made for its
// owner only and gets the target's access bits once complete; a private file
// keeps 0600, a file without a target to replace is made with the umask's bits.
bool CBackup::WriteSideFile(plat::File& in, const std::string& root, const Planned& entry, const std::string& side) {
  if (!MakeFolders(root, entry.relative)) return false;
  std::error_code ec;
  const fs::file_status old = fs::status(entry.path, ec);
  const bool replaces = fs::is_regular_file(old);
  const bool is_private = IsPrivateName(entry.relative);
  const int mode = is_private ? 0600 : replaces ? static_cast<int>(old.permissions() & fs::perms::mask) : -1;
  plat::File out;
  plat::FileCause cause = plat::FileCause::None;
  const auto create = mode >= 0 ? plat::File::Create::KeepPrivate : plat::File::Create::Keep;
  if (!out.TryOpen(side, plat::File::Access::ReadWrite, create, &cause)) {
    ShowFileError(entry.path, cause);
    return false;
  }
  staged_.push_back({side, entry.path});
  SummingSink sink(out);
  try {
    out.SetLength(0);
    in.Seek(entry.offset);
    CFileSource source(in);
    const LzssResult result = lzss_->Decode(source, sink, entry.length);
    if (result.status != LzssStatus::Ok || result.produced != entry.length) {
      throw plat::FileException(plat::FileCause::EndOfFile, backup_path_);
    }
    out.Flush();
    if (mode >= 0) out.SetMode(mode);
  } catch (const plat::FileException& e) {
    ShowFileError(e.path() == side ? entry.path : e.path(), e.cause());
    return false;
  }
  out.Close();
  if (sink.sum != entry.sum) {
    const std::string text = "Fehler: Checksumme stimmt nicht überein\n" + entry.path + " (" +
                             std::to_string(sink.sum) + " != " + std::to_string(entry.sum) +
                             ")\n\nTrotzdem fortsetzen?";
    if (ShowStandardMessage(text, plat::kMbOkCancel) != plat::kIdOk) return false;
  }
  return true;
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
// swapped, then renames each side file over its target.
bool CBackup::ReplaceTargets() {
  std::vector<plat::File> old(staged_.size());
  plat::FileCause cause = plat::FileCause::None;
  try {
    for (std::size_t i = 0; i < staged_.size(); ++i) {
      const std::string& target = staged_[i].target;
      if (!plat::FileExists(target)) continue;
      if (!old[i].TryOpen(target, plat::File::Access::ReadWrite, plat::File::Create::No, &cause)) {
        ShowFileError(target, cause);
        return false;
      }
      if (!LockWhole(old[i])) throw plat::FileException(plat::FileCause::SharingViolation, target);
    }
  } catch (const plat::FileException& e) {
    ShowFileError(e.path(), e);
    return false;
  }
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    if (!plat::RenameFile(staged_[i].side, staged_[i].target, &cause)) {
      ShowFileError(staged_[i].target, cause);
      staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
      made_folders_.clear();  // they hold restored files now
      return false;
    }
  }
  staged_.clear();
  return true;
}

// Removes the side files not yet renamed and the folders this restore made.
void CBackup::Discard() {
  for (const Staged& staged : staged_) plat::RemoveFile(staged.side);
  for (auto it = made_folders_.rbegin(); it != made_folders_.rend(); ++it) plat::RemoveFolder(*it);
}
