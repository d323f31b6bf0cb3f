// A few 64-bit counters that every process of this machine sees at once: a small
// file of count x 8 bytes, mapped shared and changed with atomic operations, so an
// add costs no system call. What one process adds, every other that maps the
// file reads at once. That holds only among processes of one machine, so a file
// that lies on a file system not known to be local (a network share) is never
// mapped; the caller then works without the counters.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

class SharedCounters {
 public:
  SharedCounters() = default;
  ~SharedCounters();
  SharedCounters(SharedCounters&& other) noexcept;
  SharedCounters& operator=(SharedCounters&& other) noexcept;
  SharedCounters(const SharedCounters&) = delete;
  SharedCounters& operator=(const SharedCounters&) = delete;

  // Maps the count counters of the file at path. With make, a missing file is
  // made with all counters 0 and the access bits mode (the creation mask does not
  // apply); a file left empty by a maker that ended is made whole, by whoever may
  // write it. False, and nothing mapped, when the file is missing (without make)
  // or cannot be opened for reading and writing, is not count x 8 bytes long, or
  // lies on a file system not known to be local. Never throws.
  bool Map(const std::string& path, int count, bool make, int mode);
  void Unmap() noexcept;
  bool IsMapped() const { return words_ != nullptr; }

  // Counter i (0 .. count - 1) of a mapped file.
  std::uint64_t Load(int i) const;
  // Adds n to counter i; returns its value before the add.
  std::uint64_t Add(int i, std::uint64_t n);
  void Store(int i, std::uint64_t value);

 private:
  std::uint64_t* words_ = nullptr;
  int count_ = 0;
};

}  // namespace plat
