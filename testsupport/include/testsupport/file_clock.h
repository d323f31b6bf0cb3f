// Test support for the file system's clock as caches of record files meet it:
// a clock that never ticks (every stamp shows the same times, as writes within
// one tick of a coarse clock do), and a record file dated long ago, so that the
// next write by a writer that does not count shows in its times for certain.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file.h"

namespace testsupport {

// While it lives, every file's times read as one and the same.
class StoppedFileClock {
 public:
  StoppedFileClock() { plat::SetStampGrainForTests(std::int64_t{1} << 62); }
  ~StoppedFileClock() { plat::SetStampGrainForTests(0); }
  StoppedFileClock(const StoppedFileClock&) = delete;
  StoppedFileClock& operator=(const StoppedFileClock&) = delete;
};

// Sets the file's modification time back to the year 2000.
inline void DateBack(const std::string& path) {
  plat::File f;
  f.Open(path, plat::File::Access::ReadWrite);
  f.SetModifiedTime(std::int64_t{946684800} * 1000000000);
}

}  // namespace testsupport
