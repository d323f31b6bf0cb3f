// Owner-only append files (POSIX).
#include "platform/private_log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "write_point.h"

namespace plat {

bool AppendToPrivateFile(const std::string& path, std::string_view bytes) {
  // A link in place of the file would lead the writes elsewhere: it is not followed.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  // A file that existed with wider access is narrowed to its owner.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ((st.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0)) {
    ::close(fd);
    return false;
  }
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
  return ::close(fd) == 0 && ok;
}

}  // namespace plat
