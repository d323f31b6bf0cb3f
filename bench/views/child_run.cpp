// Runs a benchmark's helper program through taskset with posix_spawn (no shell
// between, so the time from the start is the program's own) and reads its output.
#include "child_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <sstream>

namespace viewsbench {
namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The pointers lead into the strings' own buffers, so texts must outlive the spawn and stay
// unchanged until then. The closing null marks the end of the list for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> p;
  for (std::string& t : texts) p.push_back(t.data());
  p.push_back(nullptr);
  return p;
}

// A signal that interrupts the wait only repeats it. A child killed by a signal counts as failed,
// like one with a nonzero exit code.
bool Ended(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string BenchCores() {
  const char* cores = std::getenv("BENCH_CORES");
  return cores && *cores ? cores : "0,1";
}

bool RunText(const Child& child, const std::vector<std::string>& env, std::string& out, double* started) {
  std::vector<std::string> args = {"taskset", "-c", BenchCores()};
  args.insert(args.end(), child.argv.begin(), child.argv.end());
  std::vector<std::string> environment = env;
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on descriptor 1 does not inherit O_CLOEXEC, so it outlives the exec while both
  // original pipe ends close there.
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!child.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, child.dir.c_str());
  pid_t pid = 0;
  if (started) *started = Now();
  const int rc =
      posix_spawnp(&pid, "taskset", &actions, nullptr, Pointers(args).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // This process must give up its own write end before reading, or the loop below would never see
  // the end of the output.
  close(pipe_fds[1]);
  out.clear();
  char block[4096];
  ssize_t got = 0;
  // Reading to the end comes before the wait in Ended: a child with more output than the pipe
  // holds would block, and both would wait forever.
  while (rc == 0 && ((got = read(pipe_fds[0], block, sizeof block)) > 0 || (got < 0 && errno == EINTR)))
    if (got > 0) out.append(block, static_cast<std::size_t>(got));
  close(pipe_fds[0]);
  return rc == 0 && Ended(pid);
}

bool RunFigures(const Child& child, const std::vector<std::string>& env, Figures& into, double* started) {
  std::string out;
  const bool ok = RunText(child, env, out, started);
  std::istringstream lines(out);
  std::string name;
  // Stops at the first pair that does not parse. Values read up to there stay in into even when
  // the child failed.
  double value = 0;
  while (lines >> name >> value) into[name].push_back(value);
  return ok;
}

}  // namespace viewsbench
