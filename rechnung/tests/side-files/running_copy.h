// A running copy of the program in a child process, for tests that put two
// copies on one data folder: it starts, then does what it is asked, one letter
// at a time, and answers with a text to which the messages it showed meanwhile
// are added.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "testsupport/faults.h"
#include "testsupport/recording_sink.h"

namespace testenv {

inline std::string WithMessages(const std::string& report, const testsupport::RecordingSink& messages) {
  return messages.texts.empty() ? report : report + "\nmessages: " + testsupport::Joined(messages.texts);
}

class RunningCopy {
 public:
  // start runs in the child before anything is asked; answer gives the report
  // of each letter but 'q', which ends the copy.
  RunningCopy(const std::function<void()>& start, const std::function<std::string(char)>& answer) {
    int to[2], from[2];
    if (::pipe(to) != 0 || ::pipe(from) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(to[1]);
      ::close(from[0]);
      Serve(to[0], from[1], start, answer);
    }
    ::close(to[0]);
    ::close(from[1]);
    to_ = to[1];
    from_ = from[0];
    started_ = Reply().has_value();
  }
  ~RunningCopy() {
    Ask('q');
    ::close(to_);
    ::close(from_);
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  // Whether the copy had started before it was asked anything.
  bool Started() const { return started_; }
  std::string Ask(char what) const {
    if (::write(to_, &what, 1) != 1) return "copy gone";
    return Reply().value_or("copy gone");
  }

 private:
  std::optional<std::string> Reply() const {
    std::string report;
    for (char c = 0;;) {
      if (::read(from_, &c, 1) != 1) return std::nullopt;
      if (c == '\0') return report;
      report += c;
    }
  }
  static bool Send(int out, std::string report) {
    report += '\0';
    return ::write(out, report.data(), report.size()) == static_cast<ssize_t>(report.size());
  }
  [[noreturn]] static void Serve(int in, int out, const std::function<void()>& start,
                                 const std::function<std::string(char)>& answer) {
    testsupport::RecordingSink messages;
    start();
    bool sent = Send(out, WithMessages("", messages));
    messages.texts.clear();
    for (char what = 0; sent && ::read(in, &what, 1) == 1 && what != 'q';) {
      sent = Send(out, WithMessages(answer(what), messages));
      messages.texts.clear();
    }
    ::_exit(0);
  }

  pid_t pid_ = -1;
  bool started_ = false;
  int to_ = -1;
  int from_ = -1;
};

}  // namespace testenv
