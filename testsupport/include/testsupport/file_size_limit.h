// Test support: runs a piece of code in a forked child whose files cannot grow
// beyond a size limit (RLIMIT_FSIZE, SIGXFSZ ignored), which stands in for a
// full disk: a write past the limit fails with EFBIG.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testsupport {

// The code's result in the child; false also when the child did not end normally.
inline bool RunWithFileSizeLimit(rlim_t limit, const std::function<bool()>& code) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit rl {limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) ::_exit(2);
    ::_exit(code() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
