// The record file's state: the numbering answers as a scan after every writer's
// change (within one grain of the clock too: a state proves nothing until the
// file's last change lies far enough behind; within the lag of the kernel's
// coarse clock; and with the clock set back); a count file that cannot be used
// makes every answer a scan, never fails a write, and is tried again at the
// next open; a compaction stopped
// anywhere is finished by a store that opened the file long before; a handle
// kept between operations follows a file replaced meanwhile; a restore makes the
// caches of every replaced file stale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include <sys/stat.h>

#include <memory>
#include <optional>

#include "core/restore_journal.h"
#include "core/working_files.h"
#include "platform/shared_counters.h"
#include "testsupport/faults.h"
#include "testsupport/file_clock.h"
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

// Every writer of the file, each change, then this store's own save or none:
// the next numbers are those of a scan. On a clock of whole seconds, the
// store's cache is filled in one of four ways before the other writer's change:
// - within the grain of the writes before: the state proves nothing, and a
//   change by a writer that does not count leaves the stamp as it was;
// - after time has passed: the state proves the cache (the cache answers from
//   memory) until the change shows in the stamp or the count;
// - after time has passed, with the clock then set back over a counting
//   writer's change, which so takes the stamp of the state the cache was filled
//   at and shows only in the count (on the machine's own disks any other change
//   after a state that proves itself gives the file a later change time; a
//   writer that does not count goes unseen here and is not tried);
// - one grain after the writes before, just after the kernel's coarse clock
//   ticked, so that the change of a writer that does not count, made after the
//   state was read and before the next tick, is stamped in the grain before:
//   a change within the coarse clock's lag behind the stamp clock, which an age
//   of one grain would take for one made before the state. A row whose change
//   was stamped after the tick (it came first, or the kernel gave a write after
//   a look at the file a fine stamp) is made again, a few times at most.
// In the last two, this store's own save would show the file changed and is
// not tried. The count file cut short or replaced under a running store is
// made whole again (or followed) by the next write, never taken for the count
// before.
TEST_F(StoreStateTest, TheNumberingAnswersAsAScanAfterEveryWriterAndChange) {
  // A copy that reaches the file under another name has a count file of its
  // own there, or none where that name's count file cannot be made.
  const auto linked = [&](bool with_count) {
    const std::string link = dir / "link.dat";
    fs::remove(link);
    fs::remove_all(link + CDatenDatei::kChangeCountSuffix);
    fs::create_hard_link(store.GetPath(), link);
    if (!with_count) fs::create_directory(link + CDatenDatei::kChangeCountSuffix);
    return std::make_unique<ItemStore>(dir.path(), "link.dat");
  };
  const struct {
    const char* name;
    bool counts;  // in the count file this store reads
    std::function<std::unique_ptr<ItemStore>()> make;
  } writers[] = {
      {"another copy", true, [&] { return std::make_unique<ItemStore>(dir.path()); }},
      {"a copy whose count file is its own", false, [&] { return linked(true); }},
      {"a copy that does not count", false, [&] { return linked(false); }},
      {"a copy after the count file was cut short", true,
       [&] {
         fs::resize_file(store.ChangeCountPath(), 3);
         return std::make_unique<ItemStore>(dir.path());
       }},
      {"a copy after the count file was replaced", true,
       [&] {
         const std::string neu = dir / "neu.zaehler";
         EXPECT_TRUE(plat::SharedCounters().Open(neu, 2, true, 0644));
         fs::rename(neu, store.ChangeCountPath());
         return std::make_unique<ItemStore>(dir.path());
       }},
  };
  const struct {
    const char* step;
    std::function<void(ItemStore&)> write;
  } changes[] = {
      {"renumbered in place", [&](ItemStore& o) { Change(o, 1, [](Item& it) { it.Extern = 9; }); }},
      {"deleted", [&](ItemStore& o) { Change(o, 3, [](Item& it) { it.Belegt = 0; }); }},
      {"given a larger Nummer", [&](ItemStore& o) { Change(o, 0, [](Item& it) { it.Nummer = 40; }); }},
      {"appended into the free slot", [&](ItemStore& o) { Add(o, 3); }},
      {"emptied and filled again to the same length",
       [&](ItemStore& o) {
         ASSERT_EQ(o.DeleteAll(), 1);
         for (int i = 0; i < 4; ++i) Add(o, 20 + i);
       }},
      {"compacted",
       [&](ItemStore& o) {
         Change(o, 0, [](Item& it) { it.Belegt = 0; });
         Item work(&o);
         ASSERT_EQ(work.Reorganize(), 1);
         Add(o, 30);
       }},
  };
  enum class Filled { kWithinTheGrain, kAfterTimePassed, kClockSetBack, kWithinTheCoarseLag };
  const struct {
    Filled filled;
    const char* name;
  } fills[] = {
      {Filled::kWithinTheGrain, "within the grain"},
      {Filled::kAfterTimePassed, "after time passed"},
      {Filled::kClockSetBack, "after time passed, the clock then set back over the change"},
      {Filled::kWithinTheCoarseLag, "the change within the coarse clock's lag"},
  };
  constexpr int kTries = 3;  // of a row whose change is to fall within the coarse clock's lag
  for (const auto& f : fills) {
    const bool proves = f.filled == Filled::kAfterTimePassed || f.filled == Filled::kClockSetBack;
    for (const bool own_save : {true, false}) {
      if (own_save && (f.filled == Filled::kClockSetBack || f.filled == Filled::kWithinTheCoarseLag)) continue;
      for (const auto& w : writers) {
        if (f.filled == Filled::kClockSetBack && !w.counts) continue;
        if (f.filled == Filled::kWithinTheCoarseLag && w.counts) continue;
        for (const auto& c : changes) {
          for (int attempt = 1;; ++attempt) {
            SCOPED_TRACE(std::string(w.name) + ", " + c.step + ", " + f.name +
                         (own_save ? ", then this store's save" : ""));
            const testsupport::FileClock clock(testsupport::FileClock::kSecond);
            ASSERT_EQ(store.DeleteAll(), 1);
            for (int i = 0; i < 4; ++i) Add(store, i + 1);
            if (proves) clock.LetTimePass();
            std::unique_ptr<ItemStore> other;
            if (f.filled == Filled::kWithinTheCoarseLag) {
              other = w.make();
              ASSERT_EQ(other->Open(), 1);  // its files open, so that its change is quick
              other->Close();
              clock.StartGrainAtCoarseTick();
            }
            Next(store);  // the cache is filled; it holds the file while the state proves it
            const CDatenDatei::FileState filled = State(store);
            EXPECT_EQ(filled.Proves(), proves);
            if (f.filled == Filled::kClockSetBack) testsupport::SetClockBack();
            if (!other) other = w.make();
            c.write(*other);
            const bool lagged =
                f.filled == Filled::kWithinTheCoarseLag && State(store).stamp.ctime_ns == filled.stamp.ctime_ns;
            if (f.filled == Filled::kClockSetBack) clock.LetTimePass();
            if (own_save) Change(store, 2, [](Item& it) { it.Betrag += 1; });
            ItemStore fresh(dir.path());
            EXPECT_EQ(Next(store), Next(fresh));
            Add(store, 50);
            EXPECT_EQ(Next(store), Next(fresh));
            clock.LetTimePass();
            EXPECT_TRUE(State(store).Proves());
            EXPECT_EQ(Next(store), Next(fresh));
            EXPECT_EQ(Next(store), Next(fresh));
            if (f.filled != Filled::kWithinTheCoarseLag || lagged || attempt == kTries) break;
          }
        }
      }
    }
  }
  EXPECT_TRUE(sink.texts.empty()) << testsupport::Joined(sink.texts);
}

// Count files that cannot be used (not a regular file, or one this user may not
// write): the writes are stored and no state proves anything, so numbers come
// from a scan. A missing one is made with the record file's access bits.
TEST_F(StoreStateTest, WithoutAUsableCountFileNoStateProvesAnything) {
  Add(store, 1);
  EXPECT_TRUE(State(store).counted);
  EXPECT_EQ(fs::status(store.ChangeCountPath()).permissions(), fs::status(store.GetPath()).permissions());
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
  } broken[] = {
      {"a folder", [](const std::string& p) { fs::create_directory(p); }},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link", [&](const std::string& p) { fs::create_symlink(dir / "fremd", p); }},
  };
  for (const auto& b : broken) {
    SCOPED_TRACE(b.name);
    fs::remove_all(store.ChangeCountPath());
    b.make(store.ChangeCountPath());
    ItemStore copy(dir.path());
    testsupport::DateBack(store.GetPath());
    Next(store);
    Add(copy, 2);
    Change(copy, 0, [](Item& it) { it.Betrag = 5; });
    EXPECT_FALSE(State(copy).counted);
    EXPECT_EQ(Next(copy), Next(store));
    ItemStore fresh(dir.path());
    EXPECT_EQ(Next(fresh), Next(store));
  }
  EXPECT_FALSE(fs::exists(dir / "fremd"));
  // Once it can be used, the next open counts again.
  fs::remove_all(store.ChangeCountPath());
  Add(store, 4);
  EXPECT_TRUE(State(store).counted);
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
  EXPECT_NE(after.stamp.inode, before.stamp.inode);
  EXPECT_GT(after.changes, before.changes);
  EXPECT_TRUE(IsWorkingFile(dir.path() + "/", "items.dat.zaehler"));
}

}  // namespace
