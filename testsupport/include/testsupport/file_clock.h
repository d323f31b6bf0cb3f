// Test support for the file system's clock as caches of record files meet it:
// time let pass for the files' times and the stamp clock, so that what was
// written before lies far enough behind for a state of the file to prove a
// cache, and a clock of whole seconds (as small or old file systems keep), on
// which what is written in the first second of the clock's life lies within one
// grain; the clock set back; and a grain that begins within the lag of the
// kernel's coarse clock, by which it dates writes, behind the stamp clock.
#pragma once

#include <time.h>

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

  explicit FileClock(std::int64_t grain_ns = 0) : grain_ns_(grain_ns) {
    if (grain_ns > 0) plat::SetStampGrainForTests(grain_ns, plat::StampClockNs() - grain_ns / 20);
  }
  ~FileClock() { plat::ResetStampClockForTests(); }
  FileClock(const FileClock&) = delete;
  FileClock& operator=(const FileClock&) = delete;

  void LetTimePass() const;
  // Waits until the kernel's coarse clock, by which it dates writes, has passed
  // the fine clock's reading now, and begins a new grain just after the coarse
  // clock's reading then (a clock with a grain, on which no time was let pass):
  // what was written before lies in the grain before. So does a write made
  // before the coarse clock's next tick (a few milliseconds on), though the
  // stamp clock, which reads the fine clock, already reads the new grain: the
  // kernel dates a change by the coarse clock where that lies ahead of the
  // file's last change.
  void StartGrainAtCoarseTick() const {
    const auto now = [](clockid_t id) {
      timespec t{};
      ::clock_gettime(id, &t);
      return static_cast<std::int64_t>(t.tv_sec) * kSecond + t.tv_nsec;
    };
    const std::int64_t border = now(CLOCK_REALTIME);
    std::int64_t coarse = now(CLOCK_REALTIME_COARSE);
    while (coarse <= border) coarse = now(CLOCK_REALTIME_COARSE);
    plat::SetStampGrainForTests(grain_ns_, coarse + 1);
  }

 private:
  std::int64_t grain_ns_;
};

// Lets three seconds pass for the files' times and the stamp clock of this
// process: everything written before lies beyond the age a state needs to prove
// a cache, everything written after is as young as ever. (A process forked
// before does not meet it.)
inline void LetTimePass() { plat::PassStampTimeForTests(3 * FileClock::kSecond); }
inline void FileClock::LetTimePass() const { testsupport::LetTimePass(); }

// Sets the files' times and the stamp clock of this process back by the three
// seconds that LetTimePass lets pass, as a clock corrected backwards: what is
// written after it is stamped as if that time had not passed, so a write can
// take the times of a change from before.
inline void SetClockBack() { plat::PassStampTimeForTests(-3 * FileClock::kSecond); }

// Sets the file's modification time back to the year 2000.
inline void DateBack(const std::string& path) {
  plat::File f;
  f.Open(path, plat::File::Access::ReadWrite);
  f.SetModifiedTime(std::int64_t{946684800} * 1000000000);
}

}  // namespace testsupport
