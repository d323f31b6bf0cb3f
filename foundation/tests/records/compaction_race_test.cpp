// Another running copy at work while this one compacts the file: its save of a
// record that moves is carried along or refused, never reported stored and then
// lost, and its scan never sees a record twice. Two stores in one process act as
// two copies (their range locks conflict as between processes).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "core/message_sink.h"
#include "core/progress.h"
#include "platform/write_points.h"
#include "testsupport/recording_sink.h"
#include "test_store.h"

namespace fs = std::filesystem;

namespace {

const std::string kTimeOut = "Zeitüberschreitung: Die Datei ist von einem anderen Programm gesperrt.\n";

// Items r0 .. r(n-1) with Betrag i * 100; the slots given are then deleted.
void Build(const std::string& folder, int n, const std::set<int>& deleted) {
  fs::remove(folder + "/items.dat");
  fs::remove(folder + "/items.dat.umzug");
  ItemStore store(folder);
  for (int i = 0; i < n; ++i) {
    Item it(&store);
    it.SetName("r" + std::to_string(i));
    it.Betrag = i * 100;
    ASSERT_EQ(it.Append(), 1);
  }
  for (int slot : deleted) {
    Item it(&store);
    ASSERT_EQ(it.Load(slot), 1);
    ASSERT_EQ(it.Delete(-1), 1);
  }
}

// The records in use by a fresh store: Nummer -> (slot, name, Betrag), and
// whether a Nummer came twice.
struct InUse {
  std::map<std::int32_t, std::tuple<int, std::string, std::int32_t>> records;
  bool doubled = false;
};

InUse ReadInUse(const std::string& folder) {
  ItemStore store(folder);
  Item it(&store);
  InUse found;
  while (it.ReadNext(nullptr, 0))
    if (!found.records.emplace(it.Nummer, std::make_tuple(it.Dnr, it.GetName(), it.Betrag)).second)
      found.doubled = true;
  return found;
}

// Whether a scan through the store met a Nummer twice; *ended: it ran to the end.
bool ScanSeesOneTwice(ItemStore& store, bool* ended) {
  Item it(&store);
  std::set<std::int32_t> seen;
  bool twice = false;
  while (it.ReadNext(nullptr, 0)) twice |= !seen.insert(it.Nummer).second;
  *ended = !store.ScanFailed();
  return twice;
}

// Runs a function when the progress bar reaches a position.
class ProgressHook : public IProgressTarget {
 public:
  ProgressHook(int at, std::function<void()> run) : at_(at), run_(std::move(run)) { SetProgressTarget(this); }
  ~ProgressHook() override { SetProgressTarget(nullptr); }
  void CreateControl(bool) override {}
  void SetPosition(int position) override {
    if (position == at_ && run_) std::exchange(run_, nullptr)();
  }
  void DestroyControl() override {}

 private:
  int at_;
  std::function<void()> run_;
};

void RunHook(void* context) { (*static_cast<std::function<void()>*>(context))(); }

// Takes the messages of every thread (time-outs while the copies wait for each
// other) and shows none.
class QuietSink : public IMessageSink {
 public:
  QuietSink() { SetMessageSink(this); }
  ~QuietSink() override { SetMessageSink(nullptr); }
  int Show(const std::string&, unsigned) override { return plat::kIdOk; }
};

}  // namespace

// Copy A has customer 9 open; copy B's compaction has read its window and not yet
// moved it; A saves the new city; B goes on: the customer sits in slot 6 with it.
TEST(CompactionRace, SaveAfterTheCompactionReadItsWindowMovesWithTheRecord) {
  testsupport::RecordingSink sink;
  TempDir dir;
  Build(dir.path(), 10, {6, 7, 8});
  ItemStore a(dir.path()), b(dir.path());
  Item edited(&a);
  ASSERT_EQ(edited.Load(9), 1);
  int saved = -1;
  ProgressHook hook(18, [&] {  // B's scan is at slot 9 of 10
    edited.SetName("Neustadt");
    saved = edited.Save();
  });
  Item work(&b);
  ASSERT_EQ(work.Reorganize(), 1);
  EXPECT_EQ(saved, 1);
  const InUse now = ReadInUse(dir.path());
  ASSERT_EQ(now.records.size(), 7u);
  EXPECT_EQ(now.records.at(edited.Nummer), std::make_tuple(6, std::string("Neustadt"), 900));
  EXPECT_TRUE(sink.texts.empty());
}

// Copy A looks a record up by its Nummer; its scan has found it in slot 5 when
// copy B compacts the file (slot 1 free), which moves it to slot 4 and r6 into
// slot 5: A reads the record it asked for, not the one that now sits there.
TEST(CompactionRace, LookUpByNummerReadsTheRecordWhereTheCompactionMovedIt) {
  testsupport::RecordingSink sink;
  TempDir dir;
  Build(dir.path(), 10, {1});
  ItemStore a(dir.path()), b(dir.path());
  Item wanted(&a);
  ASSERT_EQ(wanted.Load(5), 1);
  const std::int32_t nummer = wanted.Nummer;
  int compacted = -1;
  ProgressHook hook(10, [&] {  // A's scan is at slot 5 of 10
    Item work(&b);
    compacted = work.Reorganize();
  });
  Item found(&a);
  ASSERT_EQ(found.LoadByNummer(nummer), 1);
  EXPECT_EQ(compacted, 1);
  EXPECT_EQ(std::make_tuple(found.Dnr, found.Nummer, found.GetName()), std::make_tuple(4, nummer, std::string("r5")));
  EXPECT_TRUE(sink.texts.empty());
}

// At every write point of a compaction (slots 1, 3, 4 free: r2, r5, r6 and r7
// move one after the other, r5 from slot 5 to 2) copy A saves r5, loaded before,
// and copy C scans. A's save is stored where r5 ends up, or fails with the
// time-out of the lock a move holds; C's scan sees every record at most once.
TEST(CompactionRace, AtEveryWritePointAnotherCopysSaveIsKeptOrRefusedAndItsScanSeesEachRecordOnce) {
  testsupport::RecordingSink sink;
  TempDir dir;
  const auto compact = [&] {
    ItemStore b(dir.path());
    Item work(&b);
    EXPECT_EQ(work.Reorganize(), 1);
  };
  Build(dir.path(), 8, {1, 3, 4});
  plat::CallAtWritePoint(0, nullptr, nullptr);
  compact();
  const long total = plat::WritePointsPassed();
  ASSERT_GT(total, 4);
  int kept = 0, refused = 0, scans_ended = 0;
  for (long k = 1; k <= total; ++k) {
    SCOPED_TRACE("write point " + std::to_string(k) + " of " + std::to_string(total));
    Build(dir.path(), 8, {1, 3, 4});
    sink.texts.clear();
    ItemStore a(dir.path()), c(dir.path());
    a.SetLockTiming(1, 20);
    c.SetLockTiming(1, 20);
    Item edited(&a);
    ASSERT_EQ(edited.Load(5), 1);
    int saved = -1;
    bool ended = false, twice = false;
    std::function<void()> other_copies = [&] {
      twice = ScanSeesOneTwice(c, &ended);
      edited.Betrag = 1000 + static_cast<std::int32_t>(k);
      saved = edited.Save();
    };
    plat::CallAtWritePoint(k, &RunHook, &other_copies);
    compact();
    ASSERT_NE(saved, -1) << "the hook did not run";
    EXPECT_FALSE(twice);
    scans_ended += ended;
    const InUse now = ReadInUse(dir.path());
    EXPECT_FALSE(now.doubled);
    ASSERT_EQ(now.records.size(), 5u);
    const std::int32_t betrag = saved == 1 ? 1000 + static_cast<std::int32_t>(k) : 500;
    EXPECT_EQ(now.records.at(edited.Nummer), std::make_tuple(2, std::string("r5"), betrag));
    (saved == 1 ? kept : refused) += 1;
    for (const std::string& text : sink.texts) EXPECT_EQ(text.substr(0, kTimeOut.size()), kTimeOut);
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(refused, 0);  // while r5's own move runs
  EXPECT_GT(scans_ended, 0);
}

// The other copies of the test below, acting at write points of B's work: three
// editors, each a store of its own keeping to its own records, load a record at
// one write point and save it at a later one (so a load and its save may lie
// around any number of moves and compactions); copy C scans at every write point.
class OtherCopies {
 public:
  OtherCopies(const std::string& folder, unsigned seed) : random_(seed), scanner_(folder) {
    scanner_.SetLockTiming(1, 2);
    for (int e = 0; e < 3; ++e) {
      editors_.push_back(std::make_unique<Editor>(folder));
      editors_.back()->store.SetLockTiming(1, 2);
    }
  }
  // A record B appended that the editors may change; its Betrag is 0.
  void Editable(std::int32_t nummer) {
    editable_.push_back(nummer);
    stored_[nummer] = 0;
  }
  // Acts once at this write point and asks for the next one 1 to 6 points on.
  void Act() {
    Editor& e = *editors_[random_() % editors_.size()];
    if (e.held) Save(e);
    else Load(e);
    bool ended = false;
    doubled_scans_ += ScanSeesOneTwice(scanner_, &ended);
    ++scans_;
    Arm();
  }
  void Arm() { plat::CallAtWritePoint(1 + static_cast<long>(random_() % 6), &RunAct, this); }

  const std::map<std::int32_t, std::int32_t>& Stored() const { return stored_; }
  int saves = 0;
  int DoubledScans() const { return doubled_scans_; }
  int Scans() const { return scans_; }

 private:
  struct Editor {
    explicit Editor(const std::string& folder) : store(folder), item(&store) {}
    ItemStore store;
    Item item;
    bool held = false;
  };
  static void RunAct(void* self) { static_cast<OtherCopies*>(self)->Act(); }

  // One of the records appended last, which B's next compaction moves.
  void Load(Editor& e) {
    if (editable_.empty()) return;
    const std::size_t recent = std::min<std::size_t>(editable_.size(), 16);
    e.held = e.item.LoadByNummer(editable_[editable_.size() - 1 - random_() % recent]) == 1;
  }
  // A save that said it was stored is the Betrag to find at the end.
  void Save(Editor& e) {
    e.held = false;
    e.item.Betrag = ++value_;
    if (e.item.Save() != 1) return;
    ++saves;
    stored_[e.item.Nummer] = value_;
  }

  std::mt19937 random_;
  ItemStore scanner_;
  std::vector<std::unique_ptr<Editor>> editors_;
  std::vector<std::int32_t> editable_;
  std::map<std::int32_t, std::int32_t> stored_;  // Nummer -> the Betrag of the last stored save
  std::int32_t value_ = 0;
  int doubled_scans_ = 0, scans_ = 0;
};

// Copy B appends records and deletes some, then compacts, round after round;
// the other copies act at write points a seeded generator picks: every save
// that said it was stored is found, and no scan met a record twice.
TEST(CompactionRace, SavesAtSeededWritePointsOfRepeatedCompactionsAreNeverLost) {
  QuietSink sink;
  TempDir dir;
  ItemStore b(dir.path());
  OtherCopies others(dir.path(), 62);
  others.Arm();
  int compactions = 0;
  for (int round = 0; round < 12; ++round) {
    std::vector<int> spare;
    for (int i = 0; i < 16; ++i) {
      Item keep(&b), drop(&b);
      drop.SetName("frei");
      keep.SetName("fest");
      if (drop.Append() == 1) spare.push_back(drop.Dnr);
      if (keep.Append() == 1) others.Editable(keep.Nummer);
    }
    for (int slot : spare) {
      Item it(&b);
      if (it.Load(slot) == 1) it.Delete(-1);
    }
    Item work(&b);
    compactions += work.Reorganize();
  }
  plat::CallAtWritePoint(0, nullptr, nullptr);

  const InUse now = ReadInUse(dir.path());
  EXPECT_FALSE(now.doubled);
  int lost = 0, missing = 0;
  for (const auto& [nummer, betrag] : others.Stored()) {
    auto it = now.records.find(nummer);
    if (it == now.records.end()) ++missing;
    else if (std::get<2>(it->second) != betrag) ++lost;
  }
  EXPECT_EQ(lost, 0) << "of " << others.saves << " saves";
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(now.records.size(), others.Stored().size());
  EXPECT_EQ(others.DoubledScans(), 0) << "of " << others.Scans() << " scans";
  EXPECT_EQ(compactions, 12);
  EXPECT_GT(others.saves, 50);
}
