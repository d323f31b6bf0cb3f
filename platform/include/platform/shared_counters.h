// A few 64-bit counters in a small file that every process opening it shares.
// Each read and each add takes a byte-range lock of the whole file and reads or
// writes it in one call; nothing is mapped, so a file cut short or filled with
// foreign bytes while a process works never crashes it. The file carries a
// random identity, new whenever a file is made or made whole again: a reading
// names it, so that values counted in an earlier file never pass for the same
// values of a later one. A file replaced under its name (a rename over it) is
// noticed at the next read or add and opened anew.
//
// Layout (little-endian): the magic "ZAEHLER1", the identity (uint64), then the
// counters (uint64 each).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

class SharedCounters {
 public:
  // One counter as read, with the identity of the file it was read from.
  struct Reading {
    std::uint64_t id = 0;
    std::uint64_t value = 0;
  };

  SharedCounters() = default;
  ~SharedCounters();
  SharedCounters(const SharedCounters&) = delete;
  SharedCounters& operator=(const SharedCounters&) = delete;

  // Opens the count counters of the file at path. With make, a missing file is
  // made with the access bits mode (the creation mask does not apply; in a
  // folder the machine's users share, the folder's rule of
  // platform/shared_folder.h instead, for a file found there too), and a
  // file that is not whole (empty, cut short, foreign bytes) is made whole. False
  // when the file is missing (without make), is no regular file, cannot be
  // opened for reading and writing, or is not whole and not to be made so.
  // Never throws.
  bool Open(const std::string& path, int count, bool make, int mode);
  void Close() noexcept;
  bool IsOpen() const { return fd_ >= 0; }
  // Whether the file lies on a file system of this machine's own disks or
  // memory, where every process that opens it sees what the others wrote. A
  // network share or a user-space file system may be shared with another
  // machine, which need not see it; FAT and NTFS drives are written by other
  // systems that do not count.
  bool IsLocal() const { return local_; }

  // Counter i (0 .. count - 1); none when the file is not whole, or is no longer
  // the one at its path and the one there cannot be opened.
  std::optional<Reading> Load(int i);
  // Adds n to counter i; the reading before the add. A file that is not whole
  // is made whole first (with a new identity) when this process may write it.
  std::optional<Reading> Add(int i, std::uint64_t n);
  bool Store(int i, std::uint64_t value);

 private:
  // Reopens the file when another one lies at its path now.
  bool StillAtPath();
  // Reads (and with change, changes and writes) the counters under the lock.
  template <class Change>
  std::optional<Reading> Locked(int i, bool exclusive, Change change);

  int fd_ = -1;
  int count_ = 0;
  bool make_ = false;
  int mode_ = 0;
  bool local_ = false;
  std::string path_;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
};

}  // namespace plat
