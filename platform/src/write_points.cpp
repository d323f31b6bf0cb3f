// The write-point counter, and the stop that ends the process at one of them.
#include <unistd.h>

#include <atomic>

#include "platform/write_points.h"
#include "write_point.h"

namespace plat {
namespace {

std::atomic<long> g_passed{0};
std::atomic<long> g_stop_at{0};
std::atomic<int> g_exit_code{0};

}  // namespace

void StopAtWritePoint(long k, int code) {
  g_exit_code = code;
  g_passed = 0;
  g_stop_at = k;
}

long WritePointsPassed() { return g_passed; }

void WritePoint() {
  const long now = ++g_passed;
  if (now == g_stop_at) ::_exit(g_exit_code);
}

}  // namespace plat
