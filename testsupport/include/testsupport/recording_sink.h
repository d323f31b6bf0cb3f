// Test support: a message sink that installs itself while it lives, records every
// message with its flags instead of showing it, and answers with a chosen result
// or the message's default button.
#pragma once

#include <string>
#include <vector>

#include "core/message_sink.h"
#include "platform/msgbox_flags.h"

namespace testsupport {

class RecordingSink : public IMessageSink {
 public:
  RecordingSink() { SetMessageSink(this); }
  ~RecordingSink() override { SetMessageSink(nullptr); }
  int Show(const std::string& text, unsigned flags) override {
    texts.push_back(text);
    last_flags = flags;
    return answer == kDefaultButton ? plat::DefaultButtonResult(flags) : answer;
  }
  static constexpr int kDefaultButton = -1;  // as answer: the button the message's flags make the default
  std::vector<std::string> texts;
  unsigned last_flags = 0;
  int answer = plat::kIdOk;
};

}  // namespace testsupport
