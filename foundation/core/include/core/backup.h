// Backup and restore of a whole folder (the data folder with its subfolders) in
// one backup file: each file with its relative path, length and 8-bit sum,
// compressed with CLzss. Failures are shown in message boxes as they happen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/datum.h"
#include "platform/file.h"

class CLzss;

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
  // is written under a temporary name and takes its name only when complete.
  int Create(const std::string& folder, const std::string& backup_path, std::int32_t data_version);

  // Decodes and checks the whole backup in memory, then restores every entry into
  // target_folder, creating missing subfolders; 1 when all entries were restored.
  // Nothing is written when the backup is damaged or a question about it is
  // cancelled. Each file is written beside its target and renamed over it while
  // the old file is locked whole, so it is either restored complete or left as it
  // was; a failure names the file.
  int Restore(const std::string& backup_path, const std::string& target_folder, IStatusText* status);

  // Reads the header only: 1 with the caller's data version and the backup date.
  int ReadInfo(const std::string& backup_path, std::int32_t* data_version, CDatum* date);

  // How often and how far apart a source file's lock is tried before the backup
  // gives up on it (another running copy may be writing the file).
  void SetLockWait(int tries, int interval_ms);

  // Length of the last backup file written.
  int GetLastLength() const { return last_length_; }

 private:
  struct Restored {
    std::string path;  // target file
    std::vector<std::uint8_t> data;
  };

  bool AddDirectory(const std::string& folder, const std::string& prefix, plat::File* out);
  bool AddFile(const std::string& path, const std::string& relative, plat::File* out);
  bool ReadSnapshot(const std::string& path, std::vector<std::uint8_t>* data);
  bool IsBackupFile(const std::string& path) const;

  bool OpenBackup(const std::string& path, plat::File* file, std::int32_t* date, std::int32_t* data_version);
  bool CheckEntries(const std::vector<std::uint8_t>& backup, const std::string& root, std::vector<Restored>* plan);
  bool CheckEntry(const std::vector<std::uint8_t>& backup, const std::string& root, std::size_t* pos,
                  std::vector<Restored>* plan);
  bool WriteEntries(const std::vector<Restored>& plan);
  bool WriteEntry(const Restored& entry);
  bool LockWhole(plat::File& file);

  std::uint64_t total_ = 0;  // running byte total of the walk
  int last_length_ = 0;
  int count_only_ = 0;

  std::unique_ptr<CLzss> lzss_;
  std::vector<std::uint8_t> packed_;  // one file's compressed bytes
  std::vector<std::string> skip_;  // the backup file and its temporary name, canonical
  std::string backup_path_;
  std::int64_t backup_length_ = 0;
  int lock_tries_ = 100;
  int lock_interval_ms_ = 50;
};
