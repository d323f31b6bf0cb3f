// Record store: slots, numbering, scans, the number index, deletion, compaction,
// locks and the special modes (read-only, substituted).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <tuple>
#include <set>
#include <thread>

#include "core/progress.h"
#include "core/record_filter.h"
#include "core/record_store.h"
#include "testsupport/file_clock.h"
#include "testsupport/recording_sink.h"
#include "test_store.h"

namespace {

class StoreTest : public ::testing::Test {
 protected:
  // Appends an item with the given Extern and Typ; returns its slot.
  int Add(int ext = 0, int typ = 0, const char* name = "x") {
    Item it(&store);
    it.Extern = ext;
    it.Typ = typ;
    it.SetName(name);
    it.Betrag = 100;
    EXPECT_EQ(it.Append(), 1);
    return it.Dnr;
  }
  Item Slot(int i) {
    Item it(&store);
    EXPECT_EQ(it.Load(i), 1) << i;
    return it;
  }
  void Erase(int slot) {
    Item it = Slot(slot);
    ASSERT_EQ(it.Delete(-1), 1);
  }
  std::vector<unsigned char> Bytes() { return FileBytes(store.GetPath()); }

  testsupport::RecordingSink sink;
  TempDir dir;
  ItemStore store{dir.path()};
};

}  // namespace

TEST_F(StoreTest, MissingEmptyAndPartialFiles) {
  EXPECT_EQ(store.GetRecordCount(), 0);
  EXPECT_FALSE(plat::FileExists(store.GetPath()));
  ASSERT_EQ(store.Open(), 1);
  EXPECT_TRUE(plat::FileExists(store.GetPath()));
  EXPECT_EQ(store.GetRecordCount(), 0);
  store.Close();
  EXPECT_FALSE(store.IsOpen());

  plat::File f;
  f.Open(store.GetPath(), plat::File::Access::ReadWrite);
  std::vector<unsigned char> bytes(Item::kSize * 2 + 5, 0);
  f.Write(bytes.data(), bytes.size());
  f.Close();
  EXPECT_EQ(store.GetRecordCount(), 3);  // the partial last record counts
  Item it(&store);
  EXPECT_EQ(it.Load(2), 1);
  EXPECT_EQ(it.Load(3), 0);
  EXPECT_EQ(it.Load(-1), 0);
  EXPECT_TRUE(sink.texts.empty());
}

TEST_F(StoreTest, NumberingReusesFreeSlotsButNotNumbers) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Add(), i);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(i).Nummer, i + 1);
  EXPECT_EQ(Add(), 5);
  EXPECT_EQ(Slot(5).Nummer, 6);
  Erase(2);
  EXPECT_EQ(Add(), 2);
  EXPECT_EQ(Slot(2).Nummer, 7);

  Item big(&store);  // numbers from 30,000,000 on do not count
  big.Dnr = 6;
  big.Belegt = 1;
  big.Nummer = 30000000;
  ASSERT_EQ(big.Save(), 1);
  EXPECT_EQ(Add(), 7);
  EXPECT_EQ(Slot(7).Nummer, 8);
}

TEST_F(StoreTest, ExternFillsTheFirstGap) {
  Add(1);
  Add(2);
  Add(4);
  Erase(1);  // a deleted record keeps its external number taken
  Item c(&store);
  c.Extern = -1;
  ASSERT_EQ(c.AssignExtern(), 1);
  EXPECT_EQ(c.Extern, 3);
  Item a(&store);
  a.Extern = 0;
  ASSERT_EQ(a.Append(), 1);
  EXPECT_EQ(a.Extern, 3);
  EXPECT_EQ(a.Dnr, 1);  // the deleted record's slot, and with it its number 2, is reused
  Item b(&store);
  b.Extern = 4;
  ASSERT_EQ(b.Append(), 1);
  EXPECT_EQ(b.Extern, 5);
  c.Extern = 0;
  ASSERT_EQ(c.AssignExtern(), 1);
  EXPECT_EQ(c.Extern, 2);
}

TEST(StoreModes, AppendAtEndKeepsNumbers) {
  testsupport::RecordingSink sink;
  TempDir dir;
  ItemStore store(dir.path(), "log.dat", 1, 1);
  Item it(&store);
  it.Nummer = 50;
  it.Extern = 7;
  ASSERT_EQ(it.Append(), 1);
  ASSERT_EQ(it.Delete(-1), 1);
  Item next(&store);
  next.Nummer = 50;
  next.Extern = 7;
  ASSERT_EQ(next.Append(), 1);
  EXPECT_EQ(next.Dnr, 1);
  EXPECT_EQ(next.Nummer, 50);
  EXPECT_EQ(next.Extern, 7);
}

TEST(StoreModes, KeepExternOnly) {
  testsupport::RecordingSink sink;
  TempDir dir;
  ItemStore store(dir.path());
  store.SetKeepExtern(1);
  Item it(&store);
  it.Extern = 42;
  ASSERT_EQ(it.Append(), 1);
  EXPECT_EQ(it.Nummer, 1);
  EXPECT_EQ(it.Extern, 42);
}

TEST_F(StoreTest, DeleteByNumberWritesOnlyTheBaseBytes) {
  Add(1, 0, "erste");
  Add(2, 0, "zweite");
  const auto before = Bytes();
  Item other(&store);
  EXPECT_EQ(other.Delete(99), 0);
  EXPECT_EQ(Bytes(), before);
  ASSERT_EQ(other.Delete(2), 1);
  EXPECT_EQ(other.Belegt, 0);
  auto after = Bytes();
  EXPECT_EQ(after[Item::kSize], 0);
  after[Item::kSize] = 1;
  EXPECT_EQ(after, before);
  EXPECT_EQ(Slot(1).GetName(), "zweite");
  EXPECT_EQ(other.Delete(2), 0);  // only records in use are found
}

TEST_F(StoreTest, ScanFiltersRepairsAndBuildsTheIndex) {
  store.EnableNumberIndex(1);
  Add(0, 1);
  Add(0, 2);
  Add(0, 1);
  Add(0, 1);
  Erase(3);
  Item bad = Slot(2);
  bad.Symbol = 5000;  // stored raw as 0x1388, out of range
  {
    auto bytes = Bytes();
    bytes[static_cast<std::size_t>(2 * Item::kSize + 51)] = 0x88;
    bytes[static_cast<std::size_t>(2 * Item::kSize + 52)] = 0x13;
    for (int i = 9; i < 49; ++i) bytes[static_cast<std::size_t>(Item::kSize + i)] = 'z';  // slot 1: no terminator
    plat::File f;
    f.Open(store.GetPath(), plat::File::Access::ReadWrite);
    f.Write(bytes.data(), bytes.size());
  }
  store.Reset();
  store.EnableNumberIndex(1);
  CRecordFilter filter;
  filter.Add(kFieldTyp, 1);
  Item it(&store);
  std::vector<int> seen;
  while (it.ReadNext(&filter, 0)) seen.push_back(it.Dnr);
  EXPECT_EQ(seen, (std::vector<int>{0, 2}));
  EXPECT_EQ(store.IsIndexValid(), 1);
  EXPECT_EQ(Bytes()[static_cast<std::size_t>(2 * Item::kSize + 51)], 0xFF);  // repaired to -1 and written
  EXPECT_EQ(Bytes()[static_cast<std::size_t>(Item::kSize + 48)], 0);  // repaired, though the filter passes it by
  EXPECT_FALSE(store.IsOpen());

  seen.clear();
  while (it.ReadNext(nullptr, 1)) seen.push_back(it.Dnr);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(StoreTest, FindByNumberSeesOnlyRecordsInUseAndMendsTheIndex) {
  store.EnableNumberIndex(1);
  for (int i = 0; i < 4; ++i) Add(10 + i);
  Item it(&store);
  while (it.ReadNext(nullptr, 1)) {
  }
  ASSERT_EQ(store.IsIndexValid(), 1);

  ItemStore other(dir.path());  // another copy moves Nummer 2 to slot 3
  Item moved(&other);
  ASSERT_EQ(moved.Load(1), 1);
  moved.Belegt = 0;
  ASSERT_EQ(moved.Save(), 1);
  ASSERT_EQ(moved.Load(3), 1);
  moved.Nummer = 2;
  ASSERT_EQ(moved.Save(), 1);

  Item found(&store);
  ASSERT_EQ(found.LoadByNummer(2), 1);
  EXPECT_EQ(found.Dnr, 3);
  EXPECT_EQ(store.FindByExtern(11, nullptr), 0);  // slot 1 is no longer in use
  EXPECT_EQ(store.FindByExtern(13, &found), 1);
  EXPECT_EQ(found.Dnr, 3);
}

TEST_F(StoreTest, StoreWorkInsideAScanLeavesTheCallersCursor) {
  for (int i = 0; i < 5; ++i) Add();
  Item it(&store);
  std::vector<int> numbers;
  while (it.ReadNext(nullptr, 0)) {
    numbers.push_back(it.Nummer);
    Item probe(&store);
    EXPECT_EQ(probe.LoadByNummer(5), 1);
    if (it.Nummer == 2) Add();
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(store.GetRecordCount(), 6);
}

TEST_F(StoreTest, StopScanEndsTheScan) {
  for (int i = 0; i < 3; ++i) Add();
  Item it(&store);
  ASSERT_EQ(it.ReadNext(nullptr, 0), 1);
  it.StopScan();
  EXPECT_EQ(it.ReadNext(nullptr, 0), 0);
  EXPECT_FALSE(store.IsOpen());
  int n = 0;
  while (it.ReadNext(nullptr, 0)) ++n;
  EXPECT_EQ(n, 3);
}

// A limited scan reads only its stretch, and only the next scan of the caller;
// the store's own scans inside it and the scan after it see the whole file.
TEST_F(StoreTest, LimitedScanReadsItsStretchOnce) {
  for (int i = 0; i < 6; ++i) Add();
  const struct {
    int first, end;
    std::vector<int> numbers;
  } cases[] = {
      {2, 4, {3, 4}}, {4, 99, {5, 6}}, {-3, 1, {1}}, {5, 5, {}}, {7, 9, {}},
  };
  for (const auto& c : cases) {
    store.LimitNextScan(c.first, c.end);
    Item it(&store);
    std::vector<int> numbers;
    while (it.ReadNext(nullptr, 0)) {
      numbers.push_back(it.Nummer);
      Item probe(&store);
      EXPECT_EQ(probe.LoadByNummer(6), 1);
    }
    EXPECT_EQ(numbers, c.numbers) << c.first << ".." << c.end;
    EXPECT_FALSE(store.IsOpen());
    int all = 0;
    while (it.ReadNext(nullptr, 0)) ++all;
    EXPECT_EQ(all, 6) << c.first << ".." << c.end;
  }
}

TEST_F(StoreTest, ReorganizeKeepsOrderAndCutsTheFile) {
  for (int i = 0; i < 6; ++i) Add(0, 0, ("r" + std::to_string(i)).c_str());
  Erase(1);
  Erase(3);
  Erase(4);
  Item work(&store);
  ASSERT_EQ(work.Reorganize(), 1);
  EXPECT_EQ(store.GetRecordCount(), 3);
  EXPECT_EQ(Slot(0).GetName(), "r0");
  EXPECT_EQ(Slot(1).GetName(), "r2");
  EXPECT_EQ(Slot(2).GetName(), "r5");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).Belegt, 1);
}

TEST_F(StoreTest, AbortedScanChangesNothing) {
  for (int i = 0; i < 4; ++i) Add();
  Erase(0);
  const auto before = Bytes();
  plat::File blocker;
  blocker.Open(store.GetPath(), plat::File::Access::ReadWrite);
  ASSERT_TRUE(blocker.TryLock(Item::kSize * 3, 1));
  Item work(&store);
  EXPECT_EQ(work.Reorganize(), 0);
  EXPECT_EQ(work.Append(), 0);  // number assignment could not see every slot
  EXPECT_EQ(work.AssignExtern(), 0);
  EXPECT_EQ(Bytes(), before);
  blocker.Close();
  EXPECT_EQ(work.Append(), 1);
  EXPECT_EQ(work.Dnr, 0);
}

TEST_F(StoreTest, LockIsWaitedForUntilTheLimit) {
  Add();
  store.SetLockTiming(5, 2000);
  plat::File other;
  other.Open(store.GetPath(), plat::File::Access::ReadWrite);
  ASSERT_TRUE(other.TryLock(0, Item::kSize));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    other.Unlock(0, Item::kSize);
  });
  Item it(&store);
  EXPECT_EQ(it.Load(0), 1);  // waited for the release
  release.join();

  ASSERT_TRUE(other.TryLock(0, Item::kSize));
  store.SetLockTiming(5, 100);
  EXPECT_EQ(it.Load(0), 0);  // held beyond the limit
  EXPECT_EQ(it.Save(), 0);
  ASSERT_EQ(sink.texts.size(), 2u);  // each time-out says so
  for (const std::string& text : sink.texts)
    EXPECT_EQ(text, "Zeitüberschreitung: Die Datei ist von einem anderen Programm gesperrt.\n" + store.GetPath() +
                        "\nBitte versuchen Sie es gleich noch einmal.");
}

TEST_F(StoreTest, HeldGuardKeepsAnotherCopysAppendOutAcrossNestedNumbering) {
  ItemStore other(dir.path());
  other.SetLockTiming(5, 100);
  Item theirs(&other);
  ASSERT_EQ(store.HoldGuard(), 1);
  EXPECT_EQ(store.NextFreeExtern(1), 1);
  Add(1);  // the store's own numbering nests inside the hold
  EXPECT_EQ(theirs.Append(), 0);
  store.ReleaseGuard();
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(theirs.Append(), 1);
  EXPECT_EQ(theirs.Dnr, 1);
}

TEST(StoreSetup, SizeMismatchWarnsAndUnusableSizesAreRefused) {
  testsupport::RecordingSink sink;
  TempDir dir;
  FolderStore store(dir.path());
  store.SetControlSize(60);
  Item proto;
  store.Setup(proto, 1024, "items.dat", 0, 0);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0],
            "WARNUNG!!\nControlSize stimmt nicht überein.\nSize=61 ControlSize=60\nDaten können beschädigt "
            "werden!!Datei items.dat");
  EXPECT_EQ(store.GetRecordSize(), 61);

  FolderStore empty(dir.path());
  CRecord nothing;
  empty.Setup(nothing, 0, "none.dat", 0, 0);  // no buffer: nothing recorded
  EXPECT_EQ(empty.GetRecordSize(), 0);
  EXPECT_EQ(empty.Open(), 0);
  EXPECT_EQ(empty.GetRecordCount(), 0);
  CRecord r;
  EXPECT_EQ(empty.Write(r), 0);
  EXPECT_EQ(empty.Append(r), 0);
  EXPECT_FALSE(plat::FileExists(dir.File("none.dat")));
}

TEST_F(StoreTest, NegativeSlotIsRefused) {
  Item it(&store);
  it.Dnr = -1;
  it.Belegt = 1;
  EXPECT_EQ(it.Save(), 0);
  EXPECT_EQ(store.GetRecordCount(), 0);
}

TEST_F(StoreTest, DeleteAllEmptiesInPlace) {
  EXPECT_EQ(store.DeleteAll(), 1);  // missing file: done
  EXPECT_TRUE(sink.texts.empty());
  Add();
  Add();
  plat::File other;
  other.Open(store.GetPath(), plat::File::Access::ReadWrite);
  Item it(&store);
  ASSERT_EQ(it.DeleteAll(), 1);
  EXPECT_EQ(other.Length(), 0);
  EXPECT_EQ(Add(), 0);
  EXPECT_EQ(other.Length(), Item::kSize);  // the other handle sees the same file
  EXPECT_EQ(Slot(0).Nummer, 1);
}

TEST_F(StoreTest, ReadOnlyNeverWrites) {
  ItemStore reader(dir.path());
  reader.SetReadOnly(1);
  Item it(&reader);
  EXPECT_EQ(reader.Open(), 0);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0], "Der folgende Fehler ist aufgetreten:\nDatei nicht gefunden\n" + reader.GetPath());
  EXPECT_FALSE(plat::FileExists(reader.GetPath()));

  Add();
  auto bytes = Bytes();
  bytes[8] = 0x7F;  // Extern out of range: repaired in memory only
  {
    plat::File f;
    f.Open(store.GetPath(), plat::File::Access::ReadWrite);
    f.Write(bytes.data(), bytes.size());
  }
  ASSERT_EQ(it.Load(0), 1);
  EXPECT_EQ(it.Extern, -1);
  int n = 0;
  while (it.ReadNext(nullptr, 0)) n += it.Extern == -1;
  EXPECT_EQ(n, 1);
  EXPECT_EQ(Bytes(), bytes);
  EXPECT_EQ(it.Save(), 0);
  EXPECT_EQ(it.Append(), 0);
  EXPECT_EQ(it.DeleteAll(), 0);
  EXPECT_EQ(it.Reorganize(), 0);
  EXPECT_EQ(Bytes(), bytes);
}

// A record in use with Nummer -1 (as an older program's file may hold it) is
// delivered repaired, with its data, by every way of reading: read-only without
// touching the file, otherwise written back once in range.
TEST_F(StoreTest, RecordInUseWithNummerMinusOneIsDeliveredRepaired) {
  Add(4, 1, "Meier");
  auto bytes = Bytes();
  for (std::size_t i = 1; i <= 4; ++i) bytes[i] = 0xFF;
  {
    plat::File f;
    f.Open(store.GetPath(), plat::File::Access::ReadWrite);
    f.Write(bytes.data(), bytes.size());
  }
  CRecordFilter typ1;
  typ1.Add(kFieldTyp, 1);
  for (int read_only : {1, 0}) {
    SCOPED_TRACE(read_only);
    ItemStore reader(dir.path());
    reader.SetReadOnly(read_only);
    Item it(&reader);
    std::vector<Item> delivered;
    const CRecordFilter* filters[] = {nullptr, &typ1};
    for (const CRecordFilter* filter : filters) {
      while (it.ReadNext(filter, 0)) delivered.push_back(it);
    }
    ASSERT_EQ(it.Load(0), 1);
    delivered.push_back(it);
    ASSERT_EQ(delivered.size(), 3u);
    for (const Item& r : delivered) {
      EXPECT_EQ(r.IsValid(), 1);
      EXPECT_EQ(r.Nummer, 0);
      EXPECT_EQ(r.GetName(), "Meier");
      EXPECT_EQ(r.Betrag, 100);
    }
    if (read_only) {
      EXPECT_EQ(Bytes(), bytes);
    }
  }
  EXPECT_EQ(Bytes()[1], 0);  // written back in range
}

TEST_F(StoreTest, SubstitutedRecordsRoundTrip) {
  store.SetScrambled(1);
  Add(3, 0, "geheim");
  const auto bytes = Bytes();
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(Item::kSize));
  EXPECT_EQ(std::string(bytes.begin() + 9, bytes.begin() + 15).find("geheim"), std::string::npos);
  Item it = Slot(0);
  EXPECT_EQ(it.GetName(), "geheim");
  EXPECT_EQ(it.Extern, 3);
  int n = 0;
  while (it.ReadNext(nullptr, 0)) n += it.GetName() == "geheim";
  EXPECT_EQ(n, 1);
}

TEST(StoreErrors, OpenFailureIsShown) {
  testsupport::RecordingSink sink;
  TempDir dir;
  ItemStore store(dir.File("fehlt"));
  Item it(&store);
  EXPECT_EQ(it.Append(), 0);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0], "Der folgende Fehler ist aufgetreten:\nDatei nicht gefunden\n" + store.GetPath());
}

namespace {

class RecordingProgress : public IProgressTarget {
 public:
  RecordingProgress() { SetProgressTarget(this); }
  ~RecordingProgress() override { SetProgressTarget(nullptr); }
  void CreateControl(bool) override { ++created; }
  void SetPosition(int position) override { positions.push_back(position); }
  void DestroyControl() override { ++destroyed; }
  int created = 0, destroyed = 0;
  std::vector<int> positions;
};

}  // namespace

TEST_F(StoreTest, ScanDrivesTheProgressBar) {
  for (int i = 0; i < 40; ++i) Add();
  RecordingProgress progress;
  Item it(&store);
  int n = 0;
  while (it.ReadNext(nullptr, 0)) ++n;
  EXPECT_EQ(n, 40);
  EXPECT_EQ(progress.created, 1);
  EXPECT_EQ(progress.destroyed, 1);
  ASSERT_FALSE(progress.positions.empty());
  EXPECT_EQ(progress.positions.back(), 19);  // slot 39 of 40
  EXPECT_EQ(BeginProgress(1, 0), 1);          // the bar was released
  EndProgress();
}

// A scan for a match under the guard tells the append that follows what the
// file holds: on a file changed just now (no state proves anything yet) one read
// of the file serves both, also when that change has turned old in between, and
// the new item gets the free slot, the next Nummer and the next free Extern; a
// save of another copy in between (a save needs no guard) makes the append read
// the file again. On a clock of whole seconds that save keeps the file's stamp:
// within a hold of the guard, where the age of the last change does not count,
// only the count file shows it, so the new item neither takes the Extern that
// the save gave away nor misses the larger Nummer.
TEST_F(StoreTest, AScanForAMatchUnderTheGuardServesTheAppendThatFollows) {
  class Probe : public Item {
   public:
    Probe(CDatenDatei* store, std::int32_t ext) : Item(store), ext_(ext) {}
    int MatchFilter(const CRecordFilter&) const override { return Extern == ext_; }

   private:
    std::int32_t ext_;
  };
  const CRecordFilter filter;
  enum class Between { kNothing, kTimePassed, kOtherSaved };
  for (const Between between : {Between::kNothing, Between::kTimePassed, Between::kOtherSaved}) {
    const bool saved_between = between == Between::kOtherSaved;
    SCOPED_TRACE(saved_between ? "another copy saved in between"
                 : between == Between::kTimePassed ? "time passed in between" : "nothing in between");
    const testsupport::FileClock clock(testsupport::FileClock::kSecond);
    ASSERT_EQ(store.DeleteAll(), 1);
    for (int i = 1; i <= 4; ++i) Add(i);
    Erase(2);  // slot 2 is free again; its Extern stays taken
    ASSERT_EQ(store.HoldGuard(), 1);
    RecordingProgress progress;
    Probe taken(&store, 4), absent(&store, 9);
    EXPECT_EQ(store.ScanForMatch(taken, &filter), 1);
    if (between == Between::kTimePassed) clock.LetTimePass();
    if (saved_between) {
      ItemStore other(dir.path());
      Item it(&other);
      ASSERT_EQ(it.Load(0), 1);
      it.Nummer = 40;
      it.Extern = 5;  // the Extern the append would give; its own, 1, is free again
      ASSERT_EQ(it.Save(), 1);
    }
    Item neu(&store);
    neu.Extern = 1;
    ASSERT_EQ(neu.Append(), 1);
    EXPECT_EQ(progress.created, saved_between ? 2 : 1);
    EXPECT_EQ(store.ScanForMatch(absent, &filter), 0);
    store.ReleaseGuard();
    EXPECT_EQ(neu.Dnr, 2);
    EXPECT_EQ(neu.Nummer, saved_between ? 41 : 5);
    EXPECT_EQ(neu.Extern, saved_between ? 1 : 5);
  }
  EXPECT_TRUE(sink.texts.empty());
}

// The index follows this store's writes: a number given out of order, one that
// leaves its slot and one that two slots carry are found at the first slot in
// use that holds them, without a scan.
TEST_F(StoreTest, TheNumberIndexFollowsNumbersInAnyOrderWithoutAScan) {
  store.EnableNumberIndex(1);
  for (int i = 0; i < 6; ++i) Add();  // Nummer 1 .. 6 in slots 0 .. 5
  Item it(&store);
  while (it.ReadNext(nullptr, 1)) {
  }
  const auto renumber = [&](int slot, std::int32_t nummer) {
    Item r = Slot(slot);
    r.Nummer = nummer;
    ASSERT_EQ(r.Save(), 1);
  };
  const struct {
    const char* step;
    std::function<void()> change;
    std::vector<std::pair<std::int32_t, int>> found;  // Nummer, slot
  } steps[] = {
      {"as scanned", [] {}, {{1, 0}, {4, 3}, {6, 5}}},
      {"slot 4 takes number 2 as well", [&] { renumber(4, 2); }, {{2, 1}, {6, 5}}},
      {"slot 1 leaves number 2", [&] { renumber(1, 9); }, {{2, 4}, {9, 1}, {1, 0}}},
      {"slot 0 takes a number below the highest", [&] { renumber(0, 7); }, {{7, 0}, {2, 4}, {9, 1}}},
      {"a new item in a freed slot", [&] { Erase(3); Add(); }, {{10, 3}, {2, 4}, {6, 5}}},
  };
  for (const auto& s : steps) {
    s.change();
    RecordingProgress scans;
    for (const auto& [nummer, slot] : s.found) {
      Item found(&store);
      ASSERT_EQ(found.LoadByNummer(nummer), 1) << s.step << ", number " << nummer;
      EXPECT_EQ(found.Dnr, slot) << s.step << ", number " << nummer;
    }
    EXPECT_EQ(scans.created, 0) << s.step;
  }
}

TEST_F(StoreTest, SaveFollowsARecordThatAnotherCopyMovedAndRefusesOneItDeleted) {
  for (int i = 0; i < 4; ++i) Add(10 + i, 0, ("r" + std::to_string(i)).c_str());
  Item edited = Slot(3);
  Item deleted = Slot(2);
  ItemStore other(dir.path());  // another running copy compacts the file
  Item o(&other);
  ASSERT_EQ(o.Load(0), 1);
  ASSERT_EQ(o.Delete(-1), 1);
  ASSERT_EQ(o.Reorganize(), 1);
  ASSERT_EQ(o.Load(1), 1);
  ASSERT_EQ(o.GetName(), "r2");
  ASSERT_EQ(o.Delete(-1), 1);

  edited.Betrag = 777;
  edited.Extern = 99;  // changed in the editor before saving
  ASSERT_EQ(edited.Save(), 1);
  EXPECT_EQ(edited.Dnr, 2);
  EXPECT_EQ(store.GetRecordCount(), 3);
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) names.push_back(Slot(i).GetName() + (Slot(i).Belegt ? "" : "-"));
  EXPECT_EQ(names, (std::vector<std::string>{"r1", "r2-", "r3"}));
  EXPECT_EQ(Slot(2).Betrag, 777);
  EXPECT_EQ(Slot(2).Extern, 99);
  EXPECT_TRUE(sink.texts.empty());

  const auto before = Bytes();
  deleted.Betrag = 5;
  EXPECT_EQ(deleted.Save(), 0);
  EXPECT_EQ(Bytes(), before);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.texts[0], "Der Datensatz Nr. 3 wurde inzwischen von einem anderen Programm gelöscht und kann nicht "
                           "gespeichert werden.\n" + store.GetPath());

  // Given another Extern by the other copy, in its slot: changed, not deleted.
  Item renumbered = Slot(0);
  ASSERT_EQ(o.Load(0), 1);
  o.Extern = 55;
  ASSERT_EQ(o.Save(), 1);
  const auto kept = Bytes();
  renumbered.Betrag = 6;
  EXPECT_EQ(renumbered.Save(), 0);
  EXPECT_EQ(Bytes(), kept);
  ASSERT_EQ(sink.texts.size(), 2u);
  EXPECT_EQ(sink.texts[1], "Der Datensatz Nr. " + std::to_string(renumbered.Nummer) +
                               " wurde inzwischen von einem anderen Benutzer geändert und kann nicht gespeichert werden. "
                               "Bitte öffnen Sie ihn erneut.\n" + store.GetPath());
}

TEST_F(StoreTest, TornLastSlotIsNeverInUse) {
  Add(0, 0, "ganz");
  Add(0, 0, "ganz");
  {
    auto bytes = Bytes();
    bytes.insert(bytes.end(), bytes.begin(), bytes.begin() + 20);  // Belegt 1 and a cut-off name
    plat::File f;
    f.Open(store.GetPath(), plat::File::Access::ReadWrite);
    f.Write(bytes.data(), bytes.size());
  }
  store.Reset();
  EXPECT_EQ(store.GetRecordCount(), 3);
  Item it(&store);
  int used = 0;
  while (it.ReadNext(nullptr, 0)) ++used;
  EXPECT_EQ(used, 2);
  ASSERT_EQ(it.Load(2), 1);
  EXPECT_EQ(it.Belegt, 0);
  EXPECT_EQ(Add(0, 0, "neu"), 2);  // the torn slot is free for the next record
  EXPECT_EQ(Bytes().size(), static_cast<std::size_t>(3 * Item::kSize));
  EXPECT_EQ(Slot(2).GetName(), "neu");
}

TEST_F(StoreTest, DeleteAllWaitsForTheGuard) {
  Add();
  plat::File other;
  other.Open(store.GetPath(), plat::File::Access::ReadWrite);
  ASSERT_TRUE(other.TryLock(CDatenDatei::kGuardPos, 1));  // another copy is appending
  Item it(&store);
  EXPECT_EQ(it.DeleteAll(), 0);
  EXPECT_EQ(other.Length(), Item::kSize);
  EXPECT_EQ(sink.texts.size(), 1u);
  other.Unlock(CDatenDatei::kGuardPos, 1);
  EXPECT_EQ(it.DeleteAll(), 1);
  EXPECT_EQ(other.Length(), 0);
}

// Saves between appends keep the number cache (no scan of the file on the next
// append); each step must still give the numbers a fresh scan gives, also when
// another copy wrote in between.
TEST_F(StoreTest, SavesKeepTheNumberingAFreshScanGives) {
  ItemStore other(dir.path());
  for (int i = 0; i < 3; ++i) Add(i + 1);
  const std::function<void()> steps[] = {
      [&] { Item it = Slot(1); it.Extern = 9; ASSERT_EQ(it.Save(), 1); },
      [&] { Erase(0); },
      [&] { Item it = Slot(2); it.Nummer = 40; ASSERT_EQ(it.Save(), 1); },
      [&] { Item far(&store); far.Dnr = 6; far.Belegt = 1; far.Nummer = 50; far.Extern = 4; ASSERT_EQ(far.Save(), 1); },
      [&] { Item o(&other); ASSERT_EQ(o.Load(1), 1); o.Extern = 5; ASSERT_EQ(o.Save(), 1); },
      [&] { Item it = Slot(2); it.Betrag = 7; ASSERT_EQ(it.Save(), 1); },
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    std::int32_t nummer = 0, ext = 1, fresh_nummer = 0, fresh_ext = 1;
    int slot = 0, fresh_slot = 0;
    ASSERT_EQ(store.GetNextNumbers(&nummer, &ext, &slot), 1);  // fills the cache
    steps[i]();
    ext = 1;
    ASSERT_EQ(store.GetNextNumbers(&nummer, &ext, &slot), 1);
    ItemStore fresh(dir.path());
    ASSERT_EQ(fresh.GetNextNumbers(&fresh_nummer, &fresh_ext, &fresh_slot), 1);
    EXPECT_EQ(std::make_tuple(nummer, ext, slot), std::make_tuple(fresh_nummer, fresh_ext, fresh_slot));
  }
}

// A compaction that ended between copying a record and freeing its source left
// the record in two slots and the move in the journal: an open finishes the move,
// but not while a running copy holds the guard (it may be moving right now).
TEST_F(StoreTest, AMoveLeftInTheJournalIsFinishedWhenNoCopyHoldsTheGuard) {
  Add(0, 0, "r0");
  Add(0, 0, "r1");
  Add(0, 0, "r2");
  Erase(1);
  auto bytes = Bytes();
  std::copy_n(bytes.begin() + 2 * Item::kSize, Item::kSize, bytes.begin() + Item::kSize);
  const unsigned char journal[8] = {2, 0, 0, 0, 1, 0, 0, 0};
  {
    plat::File f;
    f.Open(store.GetPath(), plat::File::Access::ReadWrite);
    f.Write(bytes.data(), bytes.size());
    plat::File j;
    j.Open(store.MoveJournalPath(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    j.Write(journal, sizeof journal);
  }
  const auto names = [&] {
    ItemStore reader(dir.path());
    Item it(&reader);
    std::vector<std::string> found;
    while (it.ReadNext(nullptr, 0)) found.push_back(it.GetName());
    return found;
  };
  store.Reset();
  plat::File guard;
  guard.Open(store.GetPath(), plat::File::Access::ReadWrite);
  ASSERT_TRUE(guard.TryLock(CDatenDatei::kGuardPos, 1));
  EXPECT_EQ(names(), (std::vector<std::string>{"r0", "r2", "r2"}));
  EXPECT_TRUE(plat::FileExists(store.MoveJournalPath()));
  guard.Close();
  EXPECT_EQ(names(), (std::vector<std::string>{"r0", "r2"}));
  EXPECT_FALSE(plat::FileExists(store.MoveJournalPath()));
  Item work(&store);
  ASSERT_EQ(work.Reorganize(), 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"r0", "r2"}));
  EXPECT_EQ(store.GetRecordCount(), 2);
}

// A journal that names no move this file holds half done (one of an earlier
// version whose target holds another record, a cut-off one) is dropped at the
// next open; nothing in the file is freed.
TEST_F(StoreTest, AJournalThatDoesNotMatchTheFileIsDroppedUnapplied) {
  const std::vector<unsigned char> journals[] = {
      {2, 0, 0, 0, 1, 0, 0, 0},
      {'U', 'M', 'Z', 'G', Item::kSize, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, Item::kSize, 0, 0, 0, 1, 3},
      {2, 0, 0},
  };
  Add(0, 0, "r0");
  Add(0, 0, "r1");
  Add(0, 0, "r2");
  const auto before = Bytes();
  for (const auto& journal : journals) {
    SCOPED_TRACE(journal.size());
    {
      plat::File j;
      j.Open(store.MoveJournalPath(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
      j.Write(journal.data(), journal.size());
    }
    store.Reset();
    ASSERT_EQ(store.Open(), 1);
    store.Close();
    EXPECT_FALSE(plat::FileExists(store.MoveJournalPath()));
    EXPECT_EQ(Bytes(), before);
  }
  EXPECT_TRUE(sink.texts.empty());
}
