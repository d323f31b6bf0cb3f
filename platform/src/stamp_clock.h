// Internal: the times of file stamps as the platform reports them (see
// StampClockNs and the test hooks in platform/file.h).
#pragma once

#include <cstdint>
#include <ctime>

namespace plat {

// A file's modification and change time as stamps give them, in nanoseconds
// since 1970.
void StampTimes(const timespec& mtime, const timespec& ctime, std::int64_t* mtime_ns, std::int64_t* ctime_ns);

}  // namespace plat
