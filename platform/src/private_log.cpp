// Owner-only and shared append files (POSIX).
#include "platform/private_log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shared_file_access.h"
#include "write_point.h"

namespace plat {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  WritePoint();
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  WriteReturned();
  return ok;
}

// Opens the file for appending. In a folder that the machine's users share the
// file, new or not, takes the folder's rule. Elsewhere a new private file is
// its owner's alone (0600) and an existing one with wider access is narrowed to
// its owner; a new shared one gets what the creation mask leaves of 0666. A
// link in place of the file would lead the writes elsewhere: it is not followed.
int OpenForAppend(const std::string& path, bool private_file) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, private_file ? 0600 : 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      (!TakeSharedFolderAccess(fd, path) && private_file && (st.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool Append(const std::string& path, std::string_view bytes, bool private_file) {
  const int fd = OpenForAppend(path, private_file);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes);
  return ::close(fd) == 0 && ok;
}

}  // namespace

bool AppendToPrivateFile(const std::string& path, std::string_view bytes) { return Append(path, bytes, true); }

bool AppendToSharedFile(const std::string& path, std::string_view bytes) { return Append(path, bytes, false); }

}  // namespace plat
