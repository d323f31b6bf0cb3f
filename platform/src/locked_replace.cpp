// Atomic rewrite of a small file under an exclusive lock (flock on the file itself,
// checked against the path after locking because writers replace the inode).
#include "locked_replace.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shared_file_access.h"
#include "write_point.h"

namespace plat {
namespace {

void SetFault(ProfileFault* fault, ProfileFault value) {
  if (fault) *fault = value;
}

// A descriptor opened with O_NONBLOCK (so a FIFO does not wait for a writer) is
// read only when it is a regular file within the limit; *size: its size.
bool IsSmallRegular(int fd, std::size_t* size, ProfileFault* fault) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    SetFault(fault, ProfileFault::NotRegular);
    return false;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kProfileFileLimit) {
    SetFault(fault, ProfileFault::TooLarge);
    return false;
  }
  *size = static_cast<std::size_t>(st.st_size);
  return true;
}

// Reads to the end, but never more than the limit: a file that grew past it
// since it was checked counts as too large. The room for the size the file
// had and one byte more is asked for at once: a regular file that gives fewer
// bytes than asked has given its end, so that a read of the usual file takes
// one call and not a second one that finds the end.
bool ReadFd(int fd, std::size_t size, std::string* bytes, ProfileFault* fault) {
  bytes->resize(size + 1);
  std::size_t got = 0;
  for (;;) {
    ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    got += static_cast<std::size_t>(n);
    if (got > kProfileFileLimit) {
      SetFault(fault, ProfileFault::TooLarge);
      return false;
    }
    if (n == 0 || got < bytes->size()) break;
    bytes->resize(bytes->size() + 8192);  // it grew since it was checked
  }
  bytes->resize(got);
  return true;
}

bool WriteFd(int fd, const std::string& bytes) {
  WritePoint();
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  WriteReturned();
  return true;
}

// Writes the bytes to "<path>.tmp" with the given mode (in a folder that the
// machine's users share, with the folder's rule) and renames it over path.
bool WriteAndRename(const std::string& path, const std::string& bytes, mode_t mode) {
  const std::string tmp = path + ".tmp";
  WritePoint();
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  WriteReturned();
  if (fd < 0) return false;
  bool ok = (TakeSharedFolderAccess(fd, tmp) || ::fchmod(fd, mode) == 0) && WriteFd(fd, bytes);
  if (ok) {
    WritePoint();
    ok = ::fsync(fd) == 0;
    WriteReturned();
  }
  ok = ::close(fd) == 0 && ok;
  if (ok) {
    WritePoint();
    ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    WriteReturned();
    if (ok) return true;
  }
  WritePoint();
  ::unlink(tmp.c_str());
  WriteReturned();
  return false;
}

// Opens and locks the file that path names now; -1 when it cannot be opened or
// is no small regular file. A missing file is made with what the creation mask
// leaves of 0666; in the data folder that a machine's users share, it takes the
// folder's rule, whatever the mask.
int LockCurrent(const std::string& path, struct stat* st, ProfileFault* fault) {
  for (;;) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EISDIR) SetFault(fault, ProfileFault::NotRegular);
    if (fd < 0) return -1;
    std::size_t size = 0;
    if (!IsSmallRegular(fd, &size, fault)) {
      ::close(fd);
      return -1;
    }
    TakeSharedFolderAccess(fd, path);
    int r;
    while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat now {};
    if (r == 0 && ::fstat(fd, st) == 0 && ::stat(path.c_str(), &now) == 0 &&
        st->st_ino == now.st_ino && st->st_dev == now.st_dev)
      return fd;
    ::close(fd);
    if (r != 0) return -1;
  }
}

}  // namespace

bool ReplaceFileLocked(const std::string& path, const std::function<bool(std::string&)>& edit,
                       ProfileFault* fault) {
  SetFault(fault, ProfileFault::None);
  struct stat st {};
  int fd = LockCurrent(path, &st, fault);
  if (fd < 0) return false;
  std::string bytes;
  bool ok = ReadFd(fd, static_cast<std::size_t>(st.st_size), &bytes, fault) && edit(bytes) &&
            WriteAndRename(path, bytes, st.st_mode & 07777);
  ::close(fd);
  return ok;
}

bool ReadWholeFile(const std::string& path, std::string* bytes, ProfileFault* fault) {
  SetFault(fault, ProfileFault::None);
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  std::size_t size = 0;
  bool ok = IsSmallRegular(fd, &size, fault) && ReadFd(fd, size, bytes, fault);
  ::close(fd);
  return ok;
}

}  // namespace plat
