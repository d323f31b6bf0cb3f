// Helper for the multi-process test: appends records to a store in a folder.
// Arguments: folder, writer id, count. Exit code 0 when every append succeeded.
#include <string>

#include "test_store.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  ItemStore store(argv[1]);
  store.SetLockTiming(1, 30000);
  const int count = std::stoi(argv[3]);
  for (int i = 0; i < count; ++i) {
    Item it(&store);
    it.SetName(std::string(argv[2]) + "-" + std::to_string(i));
    if (!it.Append()) return 1;
  }
  return 0;
}
