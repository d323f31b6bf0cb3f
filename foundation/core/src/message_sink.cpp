// The process-wide message sink and its console default.
#include "core/message_sink.h"

#include <atomic>
#include <cstdio>

namespace {

// Routes message texts to one process-wide sink held in an atomic pointer; until a sink is set, or
// after null is set, texts go to stderr and the answer is the default button for the flags.
class ConsoleSink : public IMessageSink {
 public:
  int Show(const std::string& text, unsigned flags) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    return plat::DefaultButtonResult(flags);
  }
};

ConsoleSink g_console;
constinit std::atomic<IMessageSink*> g_sink{nullptr};

}  // namespace

void SetMessageSink(IMessageSink* sink) { g_sink.store(sink); }

IMessageSink* GetMessageSink() {
  IMessageSink* s = g_sink.load();
  return s ? s : &g_console;
}

int ShowStandardMessage(const std::string& text, unsigned flags) {
  return GetMessageSink()->Show(text, flags);
}
