// The write-point counter, the stop that ends the process at one of them and the
// hook that a test runs at one.
#include <unistd.h>

#include <atomic>

#include "platform/write_points.h"
#include "write_point.h"

namespace plat {
namespace {

std::atomic<long> g_passed{0};
std::atomic<long> g_stop_at{0};
std::atomic<int> g_exit_code{0};
std::atomic<long> g_call_at{0};
std::atomic<void (*)(void*)> g_hook{nullptr};
std::atomic<void*> g_context{nullptr};
thread_local bool t_in_hook = false;

}  // namespace

void StopAtWritePoint(long k, int code) {
  g_exit_code = code;
  g_passed = 0;
  g_stop_at = k;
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
  const long now = ++g_passed;
  if (now == g_stop_at) ::_exit(g_exit_code);
  long armed = now;
  if (!g_call_at.compare_exchange_strong(armed, 0)) return;
  if (void (*hook)(void*) = g_hook.exchange(nullptr)) {
    t_in_hook = true;
    hook(g_context);
    t_in_hook = false;
  }
}

}  // namespace plat
