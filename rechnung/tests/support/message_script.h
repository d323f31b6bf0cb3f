// A message port for the tests: records every text and its flags and answers
// with the next scripted button, or with the standing answer when none is left.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/msgbox_flags.h"

namespace testenv {

struct MessageScript {
  int Answer(const std::string& text, unsigned flags) {
    messages.push_back(text);
    flag_log.push_back(flags);
    if (answers.empty()) return answer;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }

  std::vector<std::string> messages;
  std::vector<unsigned> flag_log;
  std::deque<int> answers;   // the buttons pressed next
  int answer = plat::kIdOk;  // the button pressed when answers is empty
};

}  // namespace testenv
