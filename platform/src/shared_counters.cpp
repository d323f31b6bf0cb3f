// Shared counters on a file mapped with MAP_SHARED: the page is the same for
// every process of the machine, and the adds are lock-free atomics on it.
#include "platform/shared_counters.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "write_point.h"

namespace plat {
namespace {

static_assert(std::atomic_ref<std::uint64_t>::is_always_lock_free, "the counters need lock-free adds");

// File systems of this machine's own disks and memory. Anything else (network
// shares, user-space file systems, cluster file systems) may be shared with
// another machine, whose processes would not see the same page.
bool IsLocal(int fd) {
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

// Opens the file for reading and writing; *made tells whether this call made it.
int OpenCounterFile(const std::string& path, bool make, bool* made) {
  *made = false;
  if (make) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      *made = true;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return ::open(path.c_str(), O_RDWR | O_CLOEXEC);
}

// The file is count x 8 bytes long, or made so when it is empty (its maker
// ended before it gave the file its length); the access bits follow then.
bool HasItsLength(int fd, off_t bytes, bool made, int mode) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (st.st_size == bytes) return true;
  if (st.st_size != 0) return false;
  if (made || st.st_uid == ::geteuid()) ::fchmod(fd, static_cast<mode_t>(mode & 0666));
  WritePoint();
  return ::ftruncate(fd, bytes) == 0;
}

}  // namespace

SharedCounters::~SharedCounters() { Unmap(); }

SharedCounters::SharedCounters(SharedCounters&& other) noexcept
    : words_(std::exchange(other.words_, nullptr)), count_(std::exchange(other.count_, 0)) {}

SharedCounters& SharedCounters::operator=(SharedCounters&& other) noexcept {
  if (this != &other) {
    Unmap();
    words_ = std::exchange(other.words_, nullptr);
    count_ = std::exchange(other.count_, 0);
  }
  return *this;
}

bool SharedCounters::Map(const std::string& path, int count, bool make, int mode) {
  Unmap();
  if (count <= 0) return false;
  bool made = false;
  const int fd = OpenCounterFile(path, make, &made);
  if (fd < 0) return false;
  const off_t bytes = static_cast<off_t>(count) * 8;
  void* at = MAP_FAILED;
  if (IsLocal(fd) && HasItsLength(fd, bytes, made, mode))
    at = ::mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (at == MAP_FAILED) return false;
  words_ = static_cast<std::uint64_t*>(at);
  count_ = count;
  return true;
}

void SharedCounters::Unmap() noexcept {
  if (words_) ::munmap(words_, static_cast<std::size_t>(count_) * 8);
  words_ = nullptr;
  count_ = 0;
}

std::uint64_t SharedCounters::Load(int i) const { return std::atomic_ref<std::uint64_t>(words_[i]).load(); }

std::uint64_t SharedCounters::Add(int i, std::uint64_t n) {
  return std::atomic_ref<std::uint64_t>(words_[i]).fetch_add(n);
}

void SharedCounters::Store(int i, std::uint64_t value) { std::atomic_ref<std::uint64_t>(words_[i]).store(value); }

}  // namespace plat
