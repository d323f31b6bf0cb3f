// Record store under faults: a full disk during an append, and a compaction
// whose final cut of the file fails.
#include <gtest/gtest.h>

#include <cerrno>

#include "testsupport/faults.h"
#include "testsupport/recording_sink.h"
#include "test_store.h"

namespace {

// Each test fills a small store, then runs the failing call inside InChild, so the file limit or
// the blocked system call stays in the child. The child hands back return value and messages as
// one string. The store member comes last because it is built from the path of dir.
class StoreFaults : public ::testing::Test {
 protected:
  void Add(const char* name) {
    Item it(&store);
    it.SetName(name);
    ASSERT_EQ(it.Append(), 1);
  }
  std::string Error(const std::string& cause) {
    return "Der folgende Fehler ist aufgetreten:\n" + cause + "\n" + store.GetPath();
  }

  testsupport::RecordingSink sink;
  TempDir dir;
  ItemStore store{dir.path()};
};

}  // namespace

TEST_F(StoreFaults, FailedAppendOnAFullDiskCutsTheFileBack) {
  Add("a");
  Add("b");
  const std::string report = testsupport::InChild([&] {
    // Two records already fill 2 * kSize bytes, so the third write gets 20 bytes in before the
    // limit stops it.
    testsupport::LimitFileSize(2 * Item::kSize + 20);  // the next record fits only in part
    Item it(&store);
    it.SetName("c");
    const int ok = it.Append();
    return std::to_string(ok) + "|" + testsupport::Joined(sink.texts);
  });
  EXPECT_EQ(report, "0|" + Error("Festplatte voll"));
  // The 20 stray bytes must be gone, because the file has to end on a record boundary.
  EXPECT_EQ(FileBytes(store.GetPath()).size(), static_cast<std::size_t>(2 * Item::kSize));
  Item it(&store);
  int used = 0;
  while (it.ReadNext(nullptr, 0)) ++used;
  EXPECT_EQ(used, 2);
}

TEST_F(StoreFaults, FailedCutAfterCompactionGivesOneMessage) {
  Add("a");
  Add("b");
  Add("c");
  Item first(&store);
  ASSERT_EQ(first.Load(0), 1);
  // Freeing slot 0 gives the compaction a gap to close and so a tail to cut.
  ASSERT_EQ(first.Delete(-1), 1);
  const std::string report = testsupport::InChild([&] {
    if (!testsupport::FailSyscall(SYS_ftruncate, EIO)) return std::string("no seccomp");
    Item work(&store);
    const int ok = work.Reorganize();
    return std::to_string(ok) + "|" + testsupport::Joined(sink.texts);
  });
  EXPECT_EQ(report, "0|" + Error("Hardwarefehler"));
}
