// Files on POSIX descriptors; byte-range locks are open-file-description locks,
// which belong to the handle rather than the process.
#include "platform/file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <utility>

#include "shared_file_access.h"
#include "stamp_clock.h"
#include "write_point.h"

namespace plat {

FileCause CauseFromErrno(int err) {
  switch (err) {
    case 0: return FileCause::None;
    case ENOENT: return FileCause::FileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: case EISDIR: return FileCause::BadPath;
    case EMFILE: case ENFILE: return FileCause::TooManyOpenFiles;
    case EACCES: case EPERM: case EROFS: return FileCause::AccessDenied;
    case EBADF: return FileCause::InvalidFile;
    case EBUSY: return FileCause::RemoveCurrentDir;
    case ESPIPE: case EOVERFLOW: return FileCause::BadSeek;
    case EIO: return FileCause::HardIO;
    case ETXTBSY: return FileCause::SharingViolation;
    case EAGAIN: case EDEADLK: return FileCause::LockViolation;
    case ENOSPC: case EDQUOT: case EFBIG: return FileCause::DiskFull;
    default: return FileCause::Generic;
  }
}

// The message joins the cause's number, the path and, unless os_error is 0, the system's text for
// it.
FileException::FileException(FileCause cause, std::string path, int os_error)
    : cause_(cause), path_(std::move(path)), os_error_(os_error) {
  message_ = "file error " + std::to_string(static_cast<int>(cause_)) + ": " + path_;
  if (os_error_ != 0) message_ += std::string(" (") + std::strerror(os_error_) + ")";
}

File::~File() { Close(); }

// The source is left with descriptor -1, so its destructor closes nothing and its later calls
// throw InvalidFile.
File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      writable_(other.writable_),
      pos_(other.pos_),
      path_(std::move(other.path_)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    writable_ = other.writable_;
    pos_ = other.pos_;
    path_ = std::move(other.path_);
  }
  return *this;
}

// Throws in every case; the read, write and lock loops rely on it not returning.
void File::Fail(int err) const { throw FileException(CauseFromErrno(err), path_, err); }

// The current file is closed first, so after a failed call this object has no open file, while
// path_ already names the new one. On failure errno is left set for Open to pick up.
bool File::TryOpen(const std::string& path, Access access, Create create, FileCause* cause) {
  Close();
  path_ = path;
  int flags = O_CLOEXEC | (access == Access::ReadWrite ? O_RDWR : O_RDONLY);
  if (create != Create::No) flags |= O_CREAT;
  // With New an existing file makes the open fail with EEXIST, which CauseFromErrno reports as
  // Generic.
  if (create == Create::New) flags |= O_EXCL;
  if (create == Create::Truncate) {
    // Truncating changes the file during the open itself, so this open is bracketed by WritePoint
    // and WriteReturned like the other writes.
    flags |= O_TRUNC;
    WritePoint();
  }
  // Without blocking: a FIFO or a device in the file's place would otherwise
  // hold the open (or the first read) for good.
  int fd = ::open(path.c_str(), flags | O_NONBLOCK, create == Create::KeepPrivate ? 0600 : 0666);
  if (create == Create::Truncate) WriteReturned();
  if (fd < 0) {
    // errno still has to be that of the open here, so WriteReturned must not change it.
    if (cause) *cause = CauseFromErrno(errno);
    return false;
  }
  // Only regular files: a folder, a FIFO, a socket or a device (a link to
  // /dev/zero, say) is refused as a bad name.
  struct stat st {};
  // The check looks at the opened descriptor, not the path, so it judges the very file that will
  // be used. If fstat fails, st is still zeroed and the error becomes ENXIO.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int err = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
    ::close(fd);
    // Set only after close, which may change errno itself.
    errno = err;  // reported by Open as the system error
    if (cause) *cause = FileCause::BadPath;
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // This runs for each mode that may create a file, even if the file was there already.
  if (create != Create::No) TakeSharedFolderAccess(fd, path);
  // The members are set only once all checks have passed; until then fd_ is -1 from the Close
  // above.
  fd_ = fd;
  writable_ = access == Access::ReadWrite;
  pos_ = 0;
  if (cause) *cause = FileCause::None;
  return true;
}

void File::Open(const std::string& path, Access access, Create create) {
  FileCause cause = FileCause::None;
  int saved = 0;
  if (!TryOpen(path, access, create, &cause)) {
    // Saved before the exception is built, as copying the path may allocate and change errno.
    saved = errno;
    throw FileException(cause, path, saved);
  }
}

// path_ is kept, so that later errors on the closed object still name the file.
void File::Close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pos_ = 0;
}

// Reads at pos_ with pread, so the descriptor's own offset plays no part. Short reads are
// continued, and fewer than n bytes come back only at the end of the file: with 6 bytes left and n
// = 10, the first pread gives 6, the next 0, and the result is 6. If an error is thrown, pos_ has
// not moved.
std::size_t File::Read(void* buffer, std::size_t n) {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  auto* p = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < n) {
    ssize_t r = ::pread(fd_, p + done, n - done, pos_ + static_cast<std::int64_t>(done));
    if (r < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (r == 0) break;
    done += static_cast<std::size_t>(r);
  }
  pos_ += static_cast<std::int64_t>(done);
  return done;
}

// Continues short writes until all n bytes are out. pos_ moves only at the end, so after an
// exception it stands at the old place although part of the data may be in the file.
void File::Write(const void* buffer, std::size_t n) {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  if (!writable_) throw FileException(FileCause::AccessDenied, path_);
  WritePoint();
  const auto* p = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < n) {
    ssize_t r = ::pwrite(fd_, p + done, n - done, pos_ + static_cast<std::int64_t>(done));
    if (r < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    done += static_cast<std::size_t>(r);
  }
  pos_ += static_cast<std::int64_t>(done);
  WriteReturned();
}

std::int64_t File::Seek(std::int64_t offset, Origin origin) {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  std::int64_t base = origin == Origin::Begin ? 0 : origin == Origin::Current ? pos_ : Length();
  // A target past the end is allowed; a write there leaves a gap that reads as zeros. In a file of
  // 100 bytes, offset -20 from the end gives 80. A negative target throws and leaves pos_ as it
  // was.
  std::int64_t target = base + offset;
  if (target < 0) throw FileException(FileCause::BadSeek, path_);
  pos_ = target;
  return pos_;
}

std::int64_t File::Length() const {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Fail(errno);
  return st.st_size;
}

// pos_ is not adjusted: after shrinking below it, Read returns 0 until the caller seeks. Growing
// fills the new part with zeros.
void File::SetLength(std::int64_t length) {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  if (length < 0) throw FileException(FileCause::BadSeek, path_);
  WritePoint();
  const int r = ::ftruncate(fd_, length);
  WriteReturned();
  if (r != 0) Fail(errno);
}

FileStamp File::Stamp() const {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Fail(errno);
  // Device and inode tell a file put in the same place from the original, even when size and times
  // agree. The two zeros are filled in by StampTimes.
  FileStamp stamp{st.st_size, 0, 0, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  StampTimes(st.st_mtim, st.st_ctim, &stamp.mtime_ns, &stamp.ctime_ns);
  return stamp;
}

bool File::IsLinked() const {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Fail(errno);
  // The link count drops to 0 when the last name is removed or another file is renamed over it,
  // while this handle goes on working.
  return st.st_nlink > 0;
}

void File::SetModifiedTime(std::int64_t mtime_ns) {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  // The access time is left alone. The nanoseconds are split for timespec: 1500000000 becomes 1 s
  // and 500000000 ns.
  const timespec times[2] = {{0, UTIME_OMIT},
                             {static_cast<time_t>(mtime_ns / 1000000000), static_cast<long>(mtime_ns % 1000000000)}};
  if (::futimens(fd_, times) != 0) Fail(errno);
}

int File::Mode() const {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Fail(errno);
  // The mask drops the file type bits: 0100644 gives 0644.
  return static_cast<int>(st.st_mode & 07777);
}

void File::SetMode(int mode) {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  // When this returns true, the requested mode is not applied.
  if (TakeSharedFolderAccess(fd_, path_)) return;
  if (::fchmod(fd_, static_cast<mode_t>(mode)) != 0) Fail(errno);
}

void File::Flush() {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  WritePoint();
  const int r = ::fdatasync(fd_);
  WriteReturned();
  // EINVAL means that this kind of file cannot be synced, and counts as success.
  if (r != 0 && errno != EINVAL) Fail(errno);
}

bool File::TryLock(std::int64_t pos, std::int64_t count) {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  // A count of 0 would mean "to the end of the file, however far it grows" to fcntl, so it is
  // refused.
  if (pos < 0 || count <= 0) throw FileException(FileCause::LockViolation, path_);
  // Zeroed because open-file-description locks require l_pid to be 0.
  struct flock fl {};
  // A write lock needs a descriptor open for writing, so read-only handles take a shared lock,
  // which other readers can hold at the same time.
  fl.l_type = writable_ ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = pos;
  fl.l_len = count;
  while (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) {
    if (errno == EINTR) continue;
    // A conflicting lock is an expected answer and gives false; other errors throw.
    if (errno == EAGAIN || errno == EACCES) return false;
    Fail(errno);
  }
  return true;
}

// Must be called on the handle that took the lock. Unlocking a range that is not locked is no
// error.
void File::Unlock(std::int64_t pos, std::int64_t count) {
  if (fd_ < 0) throw FileException(FileCause::InvalidFile, path_);
  if (pos < 0 || count <= 0) throw FileException(FileCause::LockViolation, path_);
  struct flock fl {};
  fl.l_type = F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = pos;
  fl.l_len = count;
  while (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) {
    if (errno == EINTR) continue;
    Fail(errno);
  }
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // stat follows links, so a dangling link does not exist here. A FIFO or device does count,
  // though TryOpen would refuse it.
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveFile(const std::string& path, FileCause* cause) {
  WritePoint();
  // Only the name goes; handles already open keep the contents until they are closed.
  const int r = ::unlink(path.c_str());
  WriteReturned();
  if (r == 0) return true;
  if (cause) *cause = CauseFromErrno(errno);
  return false;
}

bool RenameFile(const std::string& from, const std::string& to, FileCause* cause) {
  WritePoint();
  // An existing target is replaced in one step. A move to another file system fails with EXDEV and
  // is reported as Generic.
  const int r = ::rename(from.c_str(), to.c_str());
  WriteReturned();
  if (r == 0) return true;
  if (cause) *cause = CauseFromErrno(errno);
  return false;
}

}  // namespace plat
