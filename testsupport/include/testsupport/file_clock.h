// Test support for the file system's clock as caches of record files meet it:
// time let pass for the files' times and the stamp clock, so that what was
// written before lies far enough behind for a state of the file to prove a
// cache, and a clock of whole seconds (as small or old file systems keep), on
// which what is written in the first second of the clock's life lies within one
// grain.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file.h"

namespace testsupport {

// While it lives, time may be let pass; with a grain, every file's times and the
// stamp clock move in whole grains, counted from just before it was made. Both
// are undone with it.
class FileClock {
 public:
  static constexpr std::int64_t kSecond = 1000000000;

  explicit FileClock(std::int64_t grain_ns = 0) {
    if (grain_ns > 0) plat::SetStampGrainForTests(grain_ns, plat::StampClockNs() - grain_ns / 20);
  }
  ~FileClock() { plat::ResetStampClockForTests(); }
  FileClock(const FileClock&) = delete;
  FileClock& operator=(const FileClock&) = delete;

  void LetTimePass() const;
};

// Lets three seconds pass for the files' times and the stamp clock of this
// process: everything written before lies beyond the age a state needs to prove
// a cache, everything written after is as young as ever. (A process forked
// before does not meet it.)
inline void LetTimePass() { plat::PassStampTimeForTests(3 * FileClock::kSecond); }
inline void FileClock::LetTimePass() const { testsupport::LetTimePass(); }

// Sets the file's modification time back to the year 2000.
inline void DateBack(const std::string& path) {
  plat::File f;
  f.Open(path, plat::File::Access::ReadWrite);
  f.SetModifiedTime(std::int64_t{946684800} * 1000000000);
}

}  // namespace testsupport
