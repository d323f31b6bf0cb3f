// The write-point counter, the stops that end the process just before one of
// them or just after its call, and the hook that a test runs at one.
#include <unistd.h>

#include <atomic>

#include "platform/write_points.h"
#include "write_point.h"

namespace plat {
namespace {

std::atomic<long> g_passed{0};
std::atomic<long> g_stop_at{0};
std::atomic<long> g_stop_after{0};
std::atomic<int> g_exit_code{0};
std::atomic<long> g_call_at{0};
std::atomic<void (*)(void*)> g_hook{nullptr};
std::atomic<void*> g_context{nullptr};
thread_local bool t_in_hook = false;
// The call of the write point to stop after has not returned yet (one that
// failed before its return was marked ends the process at the next write point).
thread_local bool t_stop_pending = false;

}  // namespace

void StopAtWritePoint(long k, int code) {
  g_exit_code = code;
  g_passed = 0;
  g_stop_after = 0;
  g_stop_at = k;
}

void StopAfterWritePoint(long k, int code) {
  g_exit_code = code;
  g_passed = 0;
  g_stop_at = 0;
  g_stop_after = k;
}

void CallAtWritePoint(long k, void (*hook)(void* context), void* context) {
  g_hook = hook;
  g_context = context;
  g_passed = 0;
  g_call_at = k;
}

long WritePointsPassed() { return g_passed; }

void WritePoint() {
  if (t_in_hook) return;
  if (t_stop_pending) ::_exit(g_exit_code);
  const long now = ++g_passed;
  if (now == g_stop_at) ::_exit(g_exit_code);
  if (now == g_stop_after) t_stop_pending = true;
  long armed = now;
  if (!g_call_at.compare_exchange_strong(armed, 0)) return;
  if (void (*hook)(void*) = g_hook.exchange(nullptr)) {
    t_in_hook = true;
    hook(g_context);
    t_in_hook = false;
  }
}

void WriteReturned() {
  if (t_stop_pending && !t_in_hook) ::_exit(g_exit_code);
}

}  // namespace plat
