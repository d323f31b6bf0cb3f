// Helper for the multi-process tests, one running copy of the program.
//   folder id count [shipped]  appends count records named id-0, id-1, ...; with
//                              "shipped", under the shipped lock timing
//   folder churn rounds        meanwhile deletes and rewrites records in use,
//                              printing the name of each one it deleted
// Exit code 0 when every operation succeeded.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "core/message_sink.h"
#include "test_store.h"

namespace {

// Messages go to the standard error output, where the test shows them.
class ErrorSink : public IMessageSink {
 public:
  int Show(const std::string& text, unsigned) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    return plat::kIdOk;
  }
};

int Append(ItemStore& store, const std::string& id, int count) {
  for (int i = 0; i < count; ++i) {
    Item it(&store);
    it.SetName(id + "-" + std::to_string(i));
    if (!it.Append()) return 1;
  }
  return 0;
}

// Each round deletes the first record in use of the round's stride and rewrites
// the next one; rounds that find nothing to delete (the writers have not begun
// yet) do not count.
int Churn(ItemStore& store, int rounds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int round = 0; round < rounds && std::chrono::steady_clock::now() < give_up;) {
    Item it(&store);
    int seen = 0;
    bool deleted = false;
    while (it.ReadNext(nullptr, 0)) {
      if (++seen % 7 != round % 7) continue;
      if (!deleted) {
        const std::string name = it.GetName();
        if (!it.Delete(-1)) return 1;
        std::printf("%s\n", name.c_str());
        std::fflush(stdout);
        deleted = true;
        ++round;
      } else {
        it.Betrag += 1;
        if (!it.Save()) return 1;
        it.StopScan();
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  ErrorSink sink;
  SetMessageSink(&sink);
  ItemStore store(argv[1]);
  const std::string mode = argv[2];
  const int count = std::stoi(argv[3]);
  if (mode == "churn") {
    store.SetLockTiming(1, 30000);
    return Churn(store, count);
  }
  if (argc > 4 && std::string(argv[4]) == "shipped") store.SetLockTiming(500, 5000);
  else store.SetLockTiming(1, 30000);
  return Append(store, mode, count);
}
