// Test support for fault injection: runs a piece of a test in a forked child
// whose faults (a full disk, a failing system call, no right to read, a crash at
// a write point) cannot reach the test process, and hands back what the child
// reports; no right to read also for a while in the test process itself.
#pragma once

#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/write_points.h"

namespace testsupport {

// Runs body in a forked child and returns the text it returned, or "child
// failed" when the child died or its report did not arrive.
inline std::string InChild(const std::function<std::string()>& body) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "child failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    const std::string report = body();
    const ssize_t sent = ::write(pipe_fds[1], report.data(), report.size());
    ::_exit(sent == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  ::close(pipe_fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_fds[0]);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "child failed";
  return report;
}

// A full disk: no file of this process may grow beyond bytes (writes past it
// fail with EFBIG instead of a signal).
inline void LimitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Makes every call of one system call fail with err from now on.
inline bool FailSyscall(int nr, int err) {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(err) & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Whether this thread may override file permissions, as root may: sets the
// capabilities that do so (on only as far as the thread is permitted them).
inline bool OverrideFilePermissions(bool on) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  const unsigned caps = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
  data[0].effective = on ? data[0].effective | (data[0].permitted & caps) : data[0].effective & ~caps;
  return ::syscall(SYS_capset, &header, data) == 0;
}

// Lets file permissions hold for this thread even when it runs as root: drops the
// capabilities that override them.
inline bool ObeyFilePermissions() { return OverrideFilePermissions(false); }

// While it lives, file permissions hold for this thread; at its end the thread
// has its capabilities back. For a test in the test process itself, where a
// forked child cannot run the code (a window of the program).
class FilePermissionsHeld {
 public:
  FilePermissionsHeld() : held_(ObeyFilePermissions()) {}
  ~FilePermissionsHeld() { OverrideFilePermissions(true); }
  FilePermissionsHeld(const FilePermissionsHeld&) = delete;
  FilePermissionsHeld& operator=(const FilePermissionsHeld&) = delete;
  bool held() const { return held_; }

 private:
  bool held_;
};

// The exit code of a child ended at a write point.
inline constexpr int kStoppedAtWritePoint = 86;

// Runs op in a forked child that ends just before its k-th write point (every
// writing call of the platform's file functions is one), as a crash there would
// end it. True when the child ended there; false when op ran to its end first or
// the child failed.
inline bool StopsAtWritePoint(long k, const std::function<void()>& op) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    plat::StopAtWritePoint(k, kStoppedAtWritePoint);
    op();
    ::_exit(0);
  }
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == kStoppedAtWritePoint;
}

// The write points op passes when it runs to its end, in a child; -1 when the
// child failed.
inline long CountWritePoints(const std::function<void()>& op) {
  const std::string report = InChild([&] {
    plat::StopAtWritePoint(0, 0);
    op();
    return std::to_string(plat::WritePointsPassed());
  });
  return report == "child failed" ? -1 : std::stol(report);
}

// A crash at every write point of op: prepare() sets up the state before op; op
// runs once to its end in a child, then once for each k from 1 to its number of
// write points in a child that ends before its k-th one, each time from a fresh
// prepare(). check(k, total) looks at what is left: first with k = total + 1
// (op finished), then for each stop. Returns total, or -1 when a child failed.
inline long ForEachWritePoint(const std::function<void()>& prepare, const std::function<void()>& op,
                              const std::function<void(long k, long total)>& check) {
  prepare();
  const long total = CountWritePoints(op);
  if (total < 0) return -1;
  check(total + 1, total);
  for (long k = 1; k <= total; ++k) {
    prepare();
    if (!StopsAtWritePoint(k, op)) return -1;
    check(k, total);
  }
  return total;
}

// The texts joined by "|".
inline std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += (out.empty() ? "" : "|") + t;
  return out;
}

}  // namespace testsupport
