// Whole-file reads within a bound. The file's kind and size are looked at before
// it is opened (a device is never opened), and again on the opened descriptor,
// since another program may put something else in its place in between; the
// open never waits (O_NONBLOCK), and the read stops one byte past the bound.
#include "platform/bounded_read.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace plat {
namespace {

ReadOutcome Unreadable(int err) { return {ReadFault::Unreadable, CauseFromErrno(err)}; }

ReadOutcome Judge(const struct stat& st, std::int64_t limit) {
  if (!S_ISREG(st.st_mode)) return {ReadFault::NotRegular};
  if (st.st_size > limit) return {ReadFault::TooLarge};
  return {};
}

// Reads fd to its end into *bytes; a file that gives more than limit bytes is
// too large, whatever its size said.
ReadOutcome ReadToEnd(int fd, std::size_t limit, std::string* bytes) {
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable(errno);
    if (n == 0) return {};
    if (bytes->size() + static_cast<std::size_t>(n) > limit) return {ReadFault::TooLarge};
    bytes->append(buffer.data(), static_cast<std::size_t>(n));
  }
}

}  // namespace

ReadOutcome ProbeFile(const std::string& path, std::int64_t limit) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Unreadable(errno);
  return Judge(st, limit);
}

ReadOutcome ReadFileWithin(const std::string& path, std::size_t limit, std::string* bytes) {
  bytes->clear();
  const std::int64_t bound = static_cast<std::int64_t>(limit);
  ReadOutcome outcome = ProbeFile(path, bound);
  if (!outcome.ok()) return outcome;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Unreadable(errno);
  struct stat st {};
  outcome = ::fstat(fd, &st) != 0 ? Unreadable(errno) : Judge(st, bound);
  if (outcome.ok()) {
    bytes->reserve(static_cast<std::size_t>(st.st_size));
    outcome = ReadToEnd(fd, limit, bytes);
  }
  ::close(fd);
  if (!outcome.ok()) bytes->clear();
  return outcome;
}

}  // namespace plat
