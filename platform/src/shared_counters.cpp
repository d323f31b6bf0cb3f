// Shared counters in a small file, read and changed under an open-file-description
// lock of the whole file (which also keeps two handles of one process apart).
#include "platform/shared_counters.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/little_endian.h"
#include "shared_file_access.h"
#include "write_point.h"

namespace plat {
namespace {

constexpr char kMagic[8] = {'Z', 'A', 'E', 'H', 'L', 'E', 'R', '1'};
constexpr std::size_t kHead = 16;  // magic and identity
constexpr int kMaxCounters = 8;

// The file's bytes, and one more to tell a file that is longer.
struct Bytes {
  explicit Bytes(int count) : size(kHead + 8 * static_cast<std::size_t>(count)) {}
  std::size_t size;
  unsigned char data[kHead + 8 * kMaxCounters + 1] = {};
};
// How long a lock held by another process is waited for: the holders keep it
// for one read or write, so only a stopped process holds it longer.
constexpr int kLockTries = 2000;

// File systems of this machine's own disks and memory, on which this system
// writes: anything else may be shared with another machine or written by
// another system.
bool OnLocalDisk(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:      // ext2, ext3, ext4
    case 0x58465342UL:  // xfs
    case 0x9123683EUL:  // btrfs
    case 0x01021994UL:  // tmpfs
    case 0x858458F6UL:  // ramfs
    case 0x2FC12FC1UL:  // zfs
    case 0xF2F52010UL:  // f2fs
    case 0x52654973UL:  // reiserfs
    case 0x3153464AUL:  // jfs
    case 0xCA451A4EUL:  // bcachefs
    case 0x794C7630UL:  // overlayfs
    case 0x00003434UL:  // nilfs
      return true;
    default:
      return false;
  }
}

std::uint64_t NewIdentity() {
  std::uint64_t id = 0;
  if (::getrandom(&id, sizeof id, 0) != static_cast<ssize_t>(sizeof id)) {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    id = static_cast<std::uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(::getpid());
  }
  return id == 0 ? 1 : id;
}

bool LockWhole(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  for (int i = 0; i < kLockTries; ++i) {
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) return false;
    const timespec pause{0, 1000000};
    ::nanosleep(&pause, nullptr);
  }
  return false;
}

void UnlockWhole(int fd) {
  struct flock lock {};
  lock.l_type = F_UNLCK;
  lock.l_whence = SEEK_SET;
  ::fcntl(fd, F_OFD_SETLK, &lock);
}

// The file's bytes when it is whole: exactly as long as its counters (a read of
// one byte more tells) and with the magic.
bool ReadWhole(int fd, Bytes& bytes) {
  const ssize_t n = ::pread(fd, bytes.data, bytes.size + 1, 0);
  return n == static_cast<ssize_t>(bytes.size) && std::memcmp(bytes.data, kMagic, sizeof kMagic) == 0;
}

// A new identity and all counters 0, written while the lock is held.
bool MakeWhole(int fd, Bytes& bytes) {
  std::fill(bytes.data, bytes.data + bytes.size, 0);
  std::memcpy(bytes.data, kMagic, sizeof kMagic);
  StoreLE<std::uint64_t>(bytes.data + 8, NewIdentity());
  WritePoint();
  const bool ok = ::ftruncate(fd, static_cast<off_t>(bytes.size)) == 0 &&
                  ::pwrite(fd, bytes.data, bytes.size, 0) == static_cast<ssize_t>(bytes.size);
  WriteReturned();
  return ok;
}

}  // namespace

SharedCounters::~SharedCounters() { Close(); }

void SharedCounters::Close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  local_ = false;
}

bool SharedCounters::Open(const std::string& path, int count, bool make, int mode) {
  Close();
  if (count <= 0 || count > kMaxCounters) return false;
  path_ = path;
  count_ = count;
  make_ = make;
  mode_ = mode;
  constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  bool made = false;
  int fd = make ? ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600) : -1;
  if (fd >= 0) made = true;
  else if (!make || errno == EEXIST) fd = ::open(path.c_str(), kFlags);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // In a folder the machine's users share, the folder's rule, also for a file
  // an earlier release made with the record file's access bits.
  if (make && !TakeSharedFolderAccess(fd, path) && made) ::fchmod(fd, static_cast<mode_t>(mode & 0666));
  Bytes bytes(count);
  bool whole = false;
  if (LockWhole(fd, make ? F_WRLCK : F_RDLCK)) {
    whole = ReadWhole(fd, bytes) || (make && MakeWhole(fd, bytes));
    UnlockWhole(fd);
  }
  if (!whole) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  local_ = OnLocalDisk(fd);
  return true;
}

bool SharedCounters::StillAtPath() {
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_) return true;
  return Open(path_, count_, make_, mode_);
}

template <class Change>
std::optional<SharedCounters::Reading> SharedCounters::Locked(int i, bool exclusive, Change change) {
  if (fd_ < 0 || i < 0 || i >= count_ || !StillAtPath()) return std::nullopt;
  Bytes bytes(count_);
  if (!LockWhole(fd_, exclusive ? F_WRLCK : F_RDLCK)) return std::nullopt;
  std::optional<Reading> reading;
  if (ReadWhole(fd_, bytes) || (exclusive && MakeWhole(fd_, bytes))) {
    unsigned char* at = bytes.data + kHead + 8 * static_cast<std::size_t>(i);
    reading = Reading{LoadLE<std::uint64_t>(bytes.data + 8), LoadLE<std::uint64_t>(at)};
    if (!change(at)) reading.reset();
  }
  UnlockWhole(fd_);
  return reading;
}

std::optional<SharedCounters::Reading> SharedCounters::Load(int i) {
  return Locked(i, false, [](unsigned char*) { return true; });
}

// A write of a counter is a write point like every writing call. It is passed
// before the lock is taken, so that a test that acts there as another process
// does not wait for the lock.
std::optional<SharedCounters::Reading> SharedCounters::Add(int i, std::uint64_t n) {
  const off_t pos = static_cast<off_t>(kHead + 8 * static_cast<std::size_t>(i));
  WritePoint();
  const std::optional<Reading> reading = Locked(i, true, [&](unsigned char* at) {
    StoreLE<std::uint64_t>(at, LoadLE<std::uint64_t>(at) + n);
    return ::pwrite(fd_, at, 8, pos) == 8;
  });
  WriteReturned();
  return reading;
}

bool SharedCounters::Store(int i, std::uint64_t value) {
  const off_t pos = static_cast<off_t>(kHead + 8 * static_cast<std::size_t>(i));
  WritePoint();
  const bool ok = Locked(i, true, [&](unsigned char* at) {
    StoreLE<std::uint64_t>(at, value);
    return ::pwrite(fd_, at, 8, pos) == 8;
  }).has_value();
  WriteReturned();
  return ok;
}

}  // namespace plat
