// Backup and restore of a whole folder (the data folder with its subfolders) in
// one backup file: each file with its relative path, length and 8-bit sum,
// compressed with CLzss. Failures are shown in message boxes as they happen.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/datum.h"
#include "core/restore_journal.h"
#include "platform/file.h"
#include "platform/folders.h"

class CByteSink;
class CLzss;
struct LzssResult;

// The text control beside the progress bar; a restore clears it when it ends.
class IStatusText {
 public:
  virtual ~IStatusText() = default;
  virtual void SetText(const std::string& text) = 0;
};

class CBackup {
 public:
  CBackup();
  ~CBackup();

  // Writes a backup of folder to backup_path; 1 on success, 0 on failure. The file
  // holds the private account files and is made as one (core/private_file.h): for
  // its owner only, but with the folder's access in a folder that the machine's
  // users share, its temporary file too. It is written under that temporary name
  // and takes its name only when complete. Files are read and
  // compressed a block at a time, so memory does not grow with their size. Every
  // file of the folder and its subfolders is stored but the program's own
  // working files (core/working_files.h) and the backups and backups' temporary
  // files there, whatever their names, told by their first bytes: a backup holds
  // no other backup, so a restore never brings back an older copy of one.
  int Create(const std::string& folder, const std::string& backup_path, std::int32_t data_version);

  // Restores the entries into target_folder, creating missing subfolders; 1 when
  // all were restored. No backup is put into the folder, nor an older copy over
  // one there: an entry that names the backup being read, whose data is a
  // backup, or whose target is one (looked at again once the old files are
  // locked, as another running copy may save a backup over any file) is passed
  // over, decided before the journal below. All or nothing, also across a crash: each entry's
  // header, name and length are checked (a folder on its path below the target
  // that is a symbolic link, or a path named both as a file and as a folder, is
  // refused) while it is decoded a block at a time into a side file beside its
  // target (listed before it is made) and synced; only when all are written,
  // with the old files locked whole, are the renames listed in the restore
  // journal and done, and the move journals of the replaced record files removed
  // (core/restore_journal.h). A failure or a cancelled question before the
  // journal removes what was written and leaves the folder as it was; a crash
  // before it is cleaned up, and one after it finished, at the next start. While
  // another copy restores into the folder the restore is refused. "konten.dat"
  // and "umsatz.dat" come back readable by their owner only; every other file
  // keeps the access bits of the file it replaces (a new one gets the umask's).
  int Restore(const std::string& backup_path, const std::string& target_folder, IStatusText* status);

  // Reads the header only: 1 with the caller's data version and the backup date.
  int ReadInfo(const std::string& backup_path, std::int32_t* data_version, CDatum* date);
  // Whether the last ReadInfo or Restore failed on the backup file itself: it
  // could not be opened, locked or read (its file error has been shown), as
  // against a file whose header is not a backup's.
  bool FailedOnFile() const { return failed_on_file_; }

  // How often and how far apart a source file's lock is tried before the backup
  // gives up on it (another running copy may be writing the file).
  void SetLockWait(int tries, int interval_ms);

  // Length of the last backup file written.
  int GetLastLength() const { return last_length_; }

 private:
  // One entry of the backup being restored.
  struct RestoreItem {
    std::string path;         // target file
    std::string relative;     // "/"-separated below the target folder
    std::int64_t offset = 0;  // of its compressed data in the backup
    std::int32_t length = 0;
    std::uint8_t sum = 0;
  };
  // A file written beside its target, waiting for the rename.
  struct Staged {
    std::string side;
    std::string target;
  };

  bool AddDirectory(const std::string& folder, const std::string& prefix, plat::File* out);
  bool AddFile(const std::string& path, const std::string& relative, plat::File* out);
  bool StoreLocked(plat::File& file, const std::string& relative, plat::File* out);
  bool Stores(const std::string& root, const std::string& path, const std::string& relative);
  bool IsOwnBackupFile(const std::string& path) const;
  bool LockWhole(plat::File& file);

  bool OpenBackup(const std::string& path, plat::File* file, std::int32_t* date, std::int32_t* data_version);
  bool WriteSideFiles(plat::File& in, const std::string& root);
  bool ReadEntry(plat::File& in, const std::string& root, std::int64_t pos, RestoreItem* item);
  bool LeavesOut(plat::File& in, const std::string& backup, const RestoreItem& item);
  bool PassOver(plat::File& in, const RestoreItem& item, std::int64_t* pos);
  bool LockTargetFolder(const std::string& root, plat::FolderLock* lock);
  bool BeginSideList(const std::string& root);
  bool ListSide(const std::string& side);
  bool RefuseFileAndFolder(const std::string& root, const std::string& relative);
  bool RefuseLinkOnPath(const std::string& root, const std::string& relative);
  std::string FreeSideName(const std::string& target) const;
  bool MoveSideFilesFrom(const std::string& root, const std::string& relative);
  bool MoveSideFileFrom(const std::string& target);
  bool WriteSideFile(plat::File& in, const std::string& root, const RestoreItem& item, std::int64_t* pos);
  bool DecodeEntry(plat::File& in, const RestoreItem& item, CByteSink& sink, LzssResult* result);
  bool DecodeInto(plat::File& in, const RestoreItem& item, plat::File& out, int mode, std::uint8_t* sum,
                  std::int64_t* pos);
  bool SumAccepted(const RestoreItem& item, std::uint8_t sum);
  bool MakeFolders(const std::string& root, const std::string& relative);
  bool ReplaceTargets(const std::string& root);
  void Discard();
  void ForgetRestore();

  std::uint64_t total_ = 0;  // running byte total of the walk
  int last_length_ = 0;
  int count_only_ = 0;
  bool failed_on_file_ = false;  // see FailedOnFile

  std::unique_ptr<CLzss> lzss_;
  std::vector<std::string> skip_;  // the backup file and its temporary name, canonical
  std::map<std::string, bool> stores_;  // by path: whether the backup running stores the file
  std::vector<Staged> staged_;           // of the restore running
  std::vector<std::string> made_folders_;  // by the restore running, outermost first
  std::set<std::string> targets_;          // of the entries restored so far
  std::set<std::string> entry_folders_;    // the folders on their paths
  std::set<std::string> sides_;            // the side files of staged_
  CRestoreSideList side_list_;             // of the restore running
  std::string backup_path_;
  std::int64_t backup_length_ = 0;
  int lock_tries_ = 100;
  int lock_interval_ms_ = 50;
};
