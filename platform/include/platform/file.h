// Binary files with shared access and exclusive byte-range locks, the way the
// record store and the backup use them. Errors are thrown as FileException with one
// of the cause codes below and the file's path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace plat {

// Cause codes of a failed file operation; the record store shows a German text
// for each.
enum class FileCause : int {
  None = 0,
  Generic = 1,
  FileNotFound = 2,
  BadPath = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidFile = 6,
  RemoveCurrentDir = 7,
  DirectoryFull = 8,
  BadSeek = 9,
  HardIO = 10,
  SharingViolation = 11,
  LockViolation = 12,
  DiskFull = 13,
  EndOfFile = 14,
};

// Maps an errno value to a cause code.
FileCause CauseFromErrno(int err);

class FileException : public std::exception {
 public:
  FileException(FileCause cause, std::string path, int os_error = 0);
  FileCause cause() const { return cause_; }
  int os_error() const { return os_error_; }
  const std::string& path() const { return path_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  FileCause cause_;
  std::string path_;
  int os_error_;
  std::string message_;
};

// What tells whether a file changed: its length, the times of its last change
// of contents (which a program may set back) and of its last change of any kind
// (which none can), and which file it is.
struct FileStamp {
  std::int64_t length = -1;
  std::int64_t mtime_ns = 0;
  std::int64_t ctime_ns = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileStamp&) const = default;
};

// The real-time clock as the stamps read it (through the same grain), in
// nanoseconds since 1970: what a stamp's times are measured against to tell how
// long ago the file last changed. Not the program's settable date.
std::int64_t StampClockNs();

// Tests: stamps from now on give their times in whole multiples of grain_ns
// counted from origin_ns, as a file system with a coarse clock does (0: as the
// file system gives them); the stamp clock reads the same way.
void SetStampGrainForTests(std::int64_t grain_ns, std::int64_t origin_ns = 0);
// Tests: lets ns pass for the stamps and the stamp clock, now: every time after
// this moment reads ns later, so that what was written before lies ns further
// behind the stamp clock, and what is written after lies as near as it does.
void PassStampTimeForTests(std::int64_t ns);
// Tests: stamps and the stamp clock as the file system and the clock give them.
void ResetStampClockForTests();

class File {
 public:
  enum class Access { Read, ReadWrite };
  enum class Create {
    No,        // the file must exist
    Keep,      // create when missing, never truncate
    KeepPrivate,  // as Keep, a new file readable and writable by its owner only (0600)
    Truncate,  // create or empty
    New,       // create; fails when anything (a link too) lies at the path
  };
  // A new file made with Keep, Truncate or New gets read and write access for
  // all (0666) less what the user's umask takes away. In a folder that the
  // machine's users share (IsSharedWithUsers) every open but one with No gives
  // the file, new or not, the folder's group and kSharedFileMode instead
  // (platform/shared_folder.h), whatever the mask; a file this process may not
  // change (another member's) is opened as it is.
  enum class Origin { Begin, Current, End };

  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens for shared use by other handles and processes. Only a regular file is
  // opened, without blocking: anything else in its place (a folder, a FIFO, a
  // device) fails as a bad name. Throws FileException.
  void Open(const std::string& path, Access access, Create create = Create::No);
  // As Open, but reports failure through the return value and *cause.
  bool TryOpen(const std::string& path, Access access, Create create, FileCause* cause = nullptr);
  bool IsOpen() const { return fd_ >= 0; }
  // Closes the handle; its locks go with it. Never throws.
  void Close() noexcept;

  // Reads up to n bytes at the current position; fewer at the end of the file.
  std::size_t Read(void* buffer, std::size_t n);
  // Writes all n bytes at the current position.
  void Write(const void* buffer, std::size_t n);
  std::int64_t Seek(std::int64_t offset, Origin origin = Origin::Begin);
  std::int64_t Position() const { return pos_; }
  std::int64_t Length() const;
  void SetLength(std::int64_t length);
  FileStamp Stamp() const;
  // Whether the file still has a name in its folder: false once it was removed,
  // or replaced by a rename over it (on this machine's own file systems).
  bool IsLinked() const;
  // Sets the modification time that Stamp reports. Tests use it to make a write
  // look as if it fell into the tick of the file system's clock of the one before.
  void SetModifiedTime(std::int64_t mtime_ns);
  // The file's access bits (such as 0640) and a change of them; in a folder
  // that the machine's users share, SetMode gives the folder's rule (see
  // Create) instead of mode.
  int Mode() const;
  void SetMode(int mode);
  // Writes the file's data through to the disk.
  void Flush();

  // Exclusive lock of [pos, pos + count), not waiting. Returns false when another
  // handle (of this or another process) holds an overlapping lock. Locks are held
  // per handle, so two handles of one process conflict. A handle opened for reading
  // only takes a shared lock, which still conflicts with every exclusive one.
  bool TryLock(std::int64_t pos, std::int64_t count);
  // As TryLock, but waits for the range until it is free, at most timeout_ms; false
  // when it stayed locked. The wait checks its limit every tick_ms.
  bool LockWait(std::int64_t pos, std::int64_t count, int timeout_ms, int tick_ms = 20);
  void Unlock(std::int64_t pos, std::int64_t count);

  const std::string& path() const { return path_; }

 private:
  [[noreturn]] void Fail(int err) const;

  int fd_ = -1;
  bool writable_ = false;
  std::int64_t pos_ = 0;
  std::string path_;
};

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Removes a file; false (with *cause) when it fails. A missing file is a failure.
bool RemoveFile(const std::string& path, FileCause* cause = nullptr);
// Renames, replacing an existing target.
bool RenameFile(const std::string& from, const std::string& to, FileCause* cause = nullptr);

}  // namespace plat
