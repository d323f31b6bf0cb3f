// Where the foundation's plain (not rich-text) messages go: the standard message
// box of the platform once the program has installed it, so code without a display
// (tests, tools) runs the same paths.
#pragma once

#include <string>

#include "platform/msgbox_flags.h"

class IMessageSink {
 public:
  virtual ~IMessageSink() = default;
  // Shows text with the message-box flags; returns the pressed button's result.
  virtual int Show(const std::string& text, unsigned flags) = 0;
};

// Installs the sink for the whole process; nullptr restores the default, which
// writes the text to standard error and answers with the default button.
void SetMessageSink(IMessageSink* sink);
IMessageSink* GetMessageSink();

// Shows a message through the installed sink.
int ShowStandardMessage(const std::string& text, unsigned flags);
