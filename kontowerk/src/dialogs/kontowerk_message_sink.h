// The library's plain messages (the engine's exchange and bank errors among
// them) in the platform's standard message box over the caller's main window.
// The engine also runs on worker threads: the box is always shown on the UI
// thread while the calling thread waits for its answer.
#pragma once

#include <string>

#include "core/message_sink.h"

class CKontowerkMessageSink : public IMessageSink {
 public:
  int Show(const std::string& text, unsigned flags) override;
};
