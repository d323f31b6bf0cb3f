// Program start through posix_spawn (which reports a failed exec to the caller).
#include "platform/process.h"

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

// Starts a program as a child process and turns its end into one number. StartProcess has Spawn
// create the child with this process's environment, then either blocks in WaitFor for the exit
// code or leaves that wait to a detached thread. Two separate helpers switch off this process's
// core dumps and tell whether it runs as root.
extern char** environ;

namespace plat {
namespace {

int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child that exits with 3 gives 3; one killed by signal 9 gives 128 + 9 = 137, as a shell
  // reports it.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

int Spawn(const std::string& program, const std::vector<std::string>& args,
          const std::string& working_dir, pid_t* pid) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  if (!working_dir.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, working_dir.c_str());
  // The spawn calls return the error number instead of setting errno. Only a name without a slash
  // is searched for in PATH.
  int rc = program.find('/') == std::string::npos
               ? ::posix_spawnp(pid, program.c_str(), &actions, nullptr, argv.data(), environ)
               : ::posix_spawn(pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return rc;
}

}  // namespace

bool StartProcess(const std::string& program, const std::vector<std::string>& args,
                  const ProcessOptions& options, int* exit_code, std::string* error) {
  pid_t pid = 0;
  if (int rc = Spawn(program, args, options.working_dir, &pid); rc != 0) {
    if (error) *error = "Das Programm " + program + " konnte nicht gestartet werden: " + std::strerror(rc);
    return false;
  }
  if (!options.wait) {
    // The child's status must still be collected, or it stays a zombie after it ends.
    std::thread([pid] { WaitFor(pid); }).detach();
    return true;
  }
  int code = WaitFor(pid);
  if (exit_code) *exit_code = code;
  return true;
}

bool DisableCoreDumps() {
  const rlimit none{0, 0};
  const bool limited = ::setrlimit(RLIMIT_CORE, &none) == 0;
  // prctl stands first so that it runs even when the limit could not be set.
  return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && limited;
}

bool IsSuperUser() { return ::geteuid() == 0; }

}  // namespace plat
