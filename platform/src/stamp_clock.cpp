// The clock of file stamps: the times the file system gives, and the real-time
// clock they are measured against. Tests may coarsen both to a grain, and let
// time pass for both at once: the clock, and the times of every file changed
// after the moment it passed, read that much later, so that what was written
// before lies as far behind as if the time had really gone by, and what is
// written after is as young as ever.
#include "stamp_clock.h"

#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/file.h"

namespace plat {

namespace {

std::atomic<std::int64_t> g_grain_ns{0};
std::atomic<std::int64_t> g_origin_ns{0};

// The moments at which tests let time pass, each with the time passed by then.
constexpr int kMaxPassings = 256;
struct Passing {
  std::int64_t after_ns;
  std::int64_t passed_ns;
};
Passing g_passings[kMaxPassings];
std::atomic<int> g_passing_count{0};

std::int64_t Ns(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

std::int64_t Now(clockid_t clock) {
  timespec t{};
  ::clock_gettime(clock, &t);
  return Ns(t);
}

// The time passed for a moment: that of the last passing before it.
std::int64_t Passed(std::int64_t ns) {
  for (int i = g_passing_count.load(std::memory_order_acquire); i > 0; --i)
    if (ns > g_passings[i - 1].after_ns) return g_passings[i - 1].passed_ns;
  return 0;
}

// A time through the grain: the start of the grain it falls in.
std::int64_t Grained(std::int64_t ns) {
  const std::int64_t grain = g_grain_ns.load(std::memory_order_relaxed);
  if (grain <= 0) return ns;
  std::int64_t into = (ns - g_origin_ns.load(std::memory_order_relaxed)) % grain;
  if (into < 0) into += grain;
  return ns - into;
}

}  // namespace

// A file's times move with the time passed by its last change: a modification
// time set ahead of the clock is no later change.
void StampTimes(const timespec& mtime, const timespec& ctime, std::int64_t* mtime_ns, std::int64_t* ctime_ns) {
  const std::int64_t passed = Passed(Ns(ctime));
  *mtime_ns = Grained(Ns(mtime) + passed);
  *ctime_ns = Grained(Ns(ctime) + passed);
}

std::int64_t StampClockNs() {
  const std::int64_t now = Now(CLOCK_REALTIME);
  return Grained(now + Passed(now));
}

void SetStampGrainForTests(std::int64_t grain_ns, std::int64_t origin_ns) {
  g_origin_ns.store(origin_ns);
  g_grain_ns.store(grain_ns);
}

// The kernel dates a write by its coarse clock, or by the fine one, which runs
// ahead of the coarse by less than a tick. Waiting until the coarse clock has
// passed the fine clock's reading makes that reading the border: every write
// before this call is dated at or before it, every write after it later.
void PassStampTimeForTests(std::int64_t ns) {
  const int n = g_passing_count.load(std::memory_order_relaxed);
  if (n == kMaxPassings) return;
  const std::int64_t border = Now(CLOCK_REALTIME);
  while (Now(CLOCK_REALTIME_COARSE) <= border) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  g_passings[n] = {border, (n > 0 ? g_passings[n - 1].passed_ns : 0) + ns};
  g_passing_count.store(n + 1, std::memory_order_release);
}

void ResetStampClockForTests() {
  g_passing_count.store(0);
  SetStampGrainForTests(0, 0);
}

}  // namespace plat
