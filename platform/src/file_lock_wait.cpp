// Waiting for a byte-range lock: a blocking lock request that a periodic timer
// interrupts, so the wait ends at its limit. A blocked request is granted as soon
// as the holder lets go, where polling would lose to a holder that locks again at
// once.
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>

#include "platform/file.h"

namespace plat {
namespace {

// The signal of the wait's timer; its handler does nothing, it only interrupts
// the blocked request (installed without SA_RESTART).
int TickSignal() {
  static const int signal = [] {
    const int s = SIGRTMIN + 4;
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    sigaction(s, &action, nullptr);
    return s;
  }();
  return signal;
}

// A timer that sends the tick signal to the calling thread every tick_ms.
class Ticker {
 public:
  explicit Ticker(int tick_ms) {
    sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = TickSignal();
    event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return;
    armed_ = true;
    itimerspec spec {};
    spec.it_value.tv_sec = tick_ms / 1000;
    spec.it_value.tv_nsec = static_cast<long>(tick_ms % 1000) * 1000000L;
    spec.it_interval = spec.it_value;
    ::timer_settime(timer_, 0, &spec, nullptr);
  }
  ~Ticker() {
    if (armed_) ::timer_delete(timer_);
  }
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;
  bool armed() const { return armed_; }

 private:
  timer_t timer_ {};
  bool armed_ = false;
};

}  // namespace

bool File::LockWait(std::int64_t pos, std::int64_t count, int timeout_ms, int tick_ms) {
  if (TryLock(pos, count)) return true;
  if (timeout_ms <= 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  if (tick_ms < 1) tick_ms = 1;
  if (tick_ms > timeout_ms) tick_ms = timeout_ms;
  Ticker ticker(tick_ms);
  struct flock fl {};
  fl.l_type = writable_ ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = pos;
  fl.l_len = count;
  for (;;) {
    if (std::chrono::steady_clock::now() >= deadline) return TryLock(pos, count);
    // Without a timer the request could block past the limit: poll instead.
    const int request = ticker.armed() ? F_OFD_SETLKW : F_OFD_SETLK;
    if (::fcntl(fd_, request, &fl) == 0) return true;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) {
      ::usleep(static_cast<useconds_t>(tick_ms) * 1000u);
      continue;
    }
    Fail(errno);
  }
}

}  // namespace plat
