// The program's sink for the foundation's plain messages: the standard message
// box over the main window, always shown on the UI thread, so messages from
// workers wait there for the user's answer.
#pragma once

#include "core/message_sink.h"

class CUiMessageSink : public IMessageSink {
 public:
  int Show(const std::string& text, unsigned flags) override;
};
