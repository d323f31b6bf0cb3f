// Xvfb as the walks start it: -displayfd writes the display's number once the
// server is ready, so no number is guessed and two runs never share one.
#include "display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

extern char** environ;

namespace viewsbench {
namespace {

constexpr int kReadyMs = 10000;

// The display number the server writes to fd, once it is ready; empty after kReadyMs.
std::string ReadNumber(int fd) {
  std::string number;
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, kReadyMs) > 0 && read(fd, &c, 1) == 1 && c != '\n')
    if (std::isdigit(static_cast<unsigned char>(c))) number += c;
  return number;
}

}  // namespace

Display::Display() {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const char* argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr};
  const int rc = posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  if (rc != 0) xvfb_ = -1;
  if (xvfb_ > 0) number_ = ReadNumber(pipe_fds[0]);
  close(pipe_fds[0]);
  if (xvfb_ > 0 && number_.empty()) {
    kill(xvfb_, SIGTERM);
    waitpid(xvfb_, nullptr, 0);
    xvfb_ = -1;
  }
}

Display::~Display() {
  if (xvfb_ <= 0) return;
  kill(xvfb_, SIGTERM);
  waitpid(xvfb_, nullptr, 0);
}

std::string Display::Name() const { return number_.empty() ? "offscreen" : "Xvfb 1920x1080 on :" + number_; }

std::vector<std::string> Display::Environment() const {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY") env.push_back(entry);
  }
  env.push_back(number_.empty() ? "QT_QPA_PLATFORM=offscreen" : "DISPLAY=:" + number_);
  return env;
}

}  // namespace viewsbench
