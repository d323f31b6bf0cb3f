// The record file's state: another copy's write within one tick of the clock
// (the modification time set back as it was) leaves the stamp as it was, and the
// count file shows it all the same; a count file that cannot be used leaves the
// store with the stamp alone and never fails a write; a compaction stopped
// anywhere is finished by a store that opened the file long before; a handle
// kept between operations follows a file replaced meanwhile; a restore makes the
// caches of every replaced file stale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include "core/restore_journal.h"
#include "core/working_files.h"
#include "testsupport/faults.h"
#include "testsupport/recording_sink.h"
#include "test_store.h"

namespace fs = std::filesystem;

namespace {

class StoreStateTest : public ::testing::Test {
 protected:
  void Add(ItemStore& s, int ext, const char* name = "x") {
    Item it(&s);
    it.Extern = ext;
    it.SetName(name);
    EXPECT_EQ(it.Append(), 1);
  }
  static void Change(ItemStore& s, int slot, const std::function<void(Item&)>& change) {
    Item it(&s);
    ASSERT_EQ(it.Load(slot), 1);
    change(it);
    ASSERT_EQ(it.Save(), 1);
  }
  // Slot, Nummer and Extern that the next append gets.
  static std::tuple<int, std::int32_t, std::int32_t> Next(ItemStore& s) {
    std::int32_t nummer = 0, ext = 1;
    int slot = 0;
    EXPECT_EQ(s.GetNextNumbers(&nummer, &ext, &slot), 1);
    return {slot, nummer, ext};
  }
  CDatenDatei::FileState State(ItemStore& s) {
    CDatenDatei::FileState state;
    EXPECT_TRUE(s.ReadState(&state));
    return state;
  }
  // The names of the records in use, as a scan of the store finds them.
  static std::multiset<std::string> Names(ItemStore& s) {
    std::multiset<std::string> names;
    Item it(&s);
    while (it.ReadNext(nullptr, 0)) names.insert(it.GetName());
    return names;
  }

  testsupport::RecordingSink sink;
  TempDir dir;
  ItemStore store{dir.path()};
};

TEST_F(StoreStateTest, AnotherCopysWritesWithinOneTickAreSeenByTheNumbering) {
  ItemStore other(dir.path());
  const struct {
    const char* step;
    std::function<void()> write;
  } steps[] = {
      {"renumbered in place", [&] { Change(other, 1, [](Item& it) { it.Extern = 9; }); }},
      {"deleted", [&] { Change(other, 3, [](Item& it) { it.Belegt = 0; }); }},
      {"given a larger Nummer", [&] { Change(other, 0, [](Item& it) { it.Nummer = 40; }); }},
      {"appended into the free slot", [&] { Add(other, 3); }},
      {"emptied and filled again to the same length",
       [&] {
         ASSERT_EQ(other.DeleteAll(), 1);
         for (int i = 0; i < 4; ++i) Add(other, 20 + i);
       }},
      {"compacted", [&] {
         Change(other, 0, [](Item& it) { it.Belegt = 0; });
         Item work(&other);
         ASSERT_EQ(work.Reorganize(), 1);
       }},
  };
  for (int i = 0; i < 4; ++i) Add(store, i + 1);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    Next(store);  // the cache is current
    plat::File file;
    file.Open(store.GetPath(), plat::File::Access::Read);
    const plat::FileStamp before = file.Stamp();
    s.write();
    if (file.Length() == before.length) {
      file.SetModifiedTime(before.mtime_ns);
      ASSERT_EQ(file.Stamp(), before);
    }
    ItemStore fresh(dir.path());
    EXPECT_EQ(Next(store), Next(fresh));
  }
  EXPECT_TRUE(sink.texts.empty()) << testsupport::Joined(sink.texts);
}

// Count files that cannot be mapped: the writes are stored, the state is the
// stamp alone, and the file is left as it was. A missing one is made with the
// record file's access bits.
TEST_F(StoreStateTest, WithoutAUsableCountFileTheStampAloneIsUsed) {
  Add(store, 1);
  EXPECT_TRUE(State(store).counted);
  EXPECT_EQ(fs::status(store.ChangeCountPath()).permissions(), fs::status(store.GetPath()).permissions());
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
  } broken[] = {
      {"of another length", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "123"; }},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }},
  };
  for (const auto& b : broken) {
    SCOPED_TRACE(b.name);
    fs::remove_all(store.ChangeCountPath());
    b.make(store.ChangeCountPath());
    ItemStore copy(dir.path());
    const std::uint64_t writes = State(copy).writes;
    Add(copy, 2);
    Change(copy, 0, [](Item& it) { it.Betrag = 5; });
    const CDatenDatei::FileState state = State(copy);
    EXPECT_FALSE(state.counted);
    EXPECT_EQ(state.writes, writes + 2);
    EXPECT_EQ(Next(copy), Next(store));
  }
  EXPECT_TRUE(fs::is_directory(store.ChangeCountPath()));
  // One this user may not write (made by another member of a shared folder).
  fs::remove_all(store.ChangeCountPath());
  ItemStore maker(dir.path());
  Add(maker, 3);
  fs::permissions(store.ChangeCountPath(), fs::perms(0444));
  const std::string report = testsupport::InChild([&] {
    if (!testsupport::ObeyFilePermissions()) return std::string("no");
    ItemStore copy(dir.path());
    Item it(&copy);
    it.SetName("y");
    CDatenDatei::FileState state;
    return std::string(it.Append() == 1 && copy.ReadState(&state) && !state.counted ? "ok" : "failed");
  });
  EXPECT_EQ(report, "ok");
  EXPECT_TRUE(sink.texts.empty()) << testsupport::Joined(sink.texts);
}

// A compaction by another copy stopped at any write leaves a move in its
// journal; this store, whose open had looked for a journal long before, finishes
// it at its next open: every record once, and no journal left.
TEST_F(StoreStateTest, ACompactionStoppedAnywhereIsFinishedByAStoreOpenSinceLong) {
  const auto prepare = [&] {
    fs::remove(store.MoveJournalPath());
    ItemStore fill(dir.path());
    ASSERT_EQ(fill.DeleteAll(), 1);
    for (int i = 0; i < 6; ++i) Add(fill, i + 1, std::string(1, static_cast<char>('a' + i)).c_str());
    for (int slot : {0, 2}) Change(fill, slot, [](Item& it) { it.Belegt = 0; });
  };
  prepare();
  const std::multiset<std::string> names = Names(store);
  ASSERT_EQ(names.size(), 4u);
  const long total = testsupport::ForEachWritePoint(
      prepare,
      [&] {
        ItemStore other(dir.path());
        Item work(&other);
        work.Reorganize();
      },
      [&](long k, long n) {
        EXPECT_EQ(Names(store), names) << "stop before write point " << k << " of " << n;
        EXPECT_FALSE(fs::exists(store.MoveJournalPath())) << k;
      });
  EXPECT_GT(total, 4);
}

// The handle the store keeps between operations is opened anew when the file
// was replaced (renamed over) or removed in between.
TEST_F(StoreStateTest, AKeptHandleFollowsAReplacedFile) {
  Add(store, 1, "alt");
  const std::string other_folder = dir / "montag";
  fs::create_directories(other_folder);
  {
    ItemStore other(other_folder);
    Add(other, 1, "neu");
    Add(other, 2, "neu");
  }
  ASSERT_TRUE(plat::RenameFile(other_folder + "/items.dat", store.GetPath()));
  EXPECT_EQ(Names(store), (std::multiset<std::string>{"neu", "neu"}));
  ASSERT_TRUE(plat::RemoveFile(store.GetPath()));
  Add(store, 1, "frisch");
  ItemStore fresh(dir.path());
  EXPECT_EQ(Names(fresh), (std::multiset<std::string>{"frisch"}));
}

// The renames of a restore count a change of each replaced file, so a cache
// whose state was read before is stale even where the stamp came out the same.
TEST_F(StoreStateTest, ARestoreCountsAChangeOfEachReplacedFile) {
  Add(store, 1);
  const CDatenDatei::FileState before = State(store);
  {
    plat::File side;
    side.Open(RestoreSideName(store.GetPath(), 0), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    const std::vector<unsigned char> bytes = FileBytes(store.GetPath());
    side.Write(bytes.data(), bytes.size());
    side.SetModifiedTime(before.stamp.mtime_ns);
  }
  const std::vector<RestoreMove> moves{{"items.dat.wdh", "items.dat"}};
  WriteRestoreJournal(dir.path() + "/", moves);
  ASSERT_TRUE(FinishRestoreJournal(dir.path() + "/", moves));
  const CDatenDatei::FileState after = State(store);
  EXPECT_EQ(after.stamp, before.stamp);
  EXPECT_GT(after.changes, before.changes);
  EXPECT_TRUE(IsWorkingFile(dir.path() + "/", "items.dat.zaehler"));
}

}  // namespace
