// The number cache's side file: a new program takes its numbers from it without
// a scan while it fits the record file, also after this copy's and another
// copy's followed writes; any other change, a torn or foreign side file, or an
// append stopped at any write leaves it unused, and the numbers are always those
// of a scan of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include "core/progress.h"
#include "testsupport/faults.h"
#include "testsupport/recording_sink.h"
#include "test_store.h"

namespace fs = std::filesystem;

namespace {

// Counts the scans that run the progress bar.
class ScanCounter : public IProgressTarget {
 public:
  ScanCounter() { SetProgressTarget(this); }
  ~ScanCounter() override { SetProgressTarget(nullptr); }
  void CreateControl(bool) override { ++scans; }
  void SetPosition(int) override {}
  void DestroyControl() override {}
  int scans = 0;
};

using Numbers = std::tuple<int, std::int32_t, std::int32_t>;  // slot, Nummer, Extern of the next append

class NumberFileTest : public ::testing::Test {
 protected:
  // A file just long enough for a side file (1 MB): 17,500 items in use, Nummer
  // and Extern i + 1, slot 7 free, written straight into the file.
  void SetUp() override {
    std::vector<unsigned char> bytes;
    for (int i = 0; i < kItems; ++i) {
      Item it;
      it.Belegt = i == 7 ? 0 : 1;
      it.Nummer = it.Extern = i + 1;
      CRecordStream s(Item::kSize, CRecordStream::kStore);
      it.Serialize(s);
      bytes.insert(bytes.end(), s.GetBuffer(), s.GetBuffer() + s.GetPosition());
    }
    plat::File f;
    f.Open(ItemStore(dir.path()).GetPath(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    f.Write(bytes.data(), bytes.size());
  }
  static Numbers Next(ItemStore& s, std::int32_t start = 1) {
    std::int32_t nummer = 0, ext = start;
    int slot = 0;
    EXPECT_EQ(s.GetNextNumbers(&nummer, &ext, &slot), 1);
    return {slot, nummer, ext};
  }
  // What a scan of the file gives: the first slot not in use, 1 + the largest
  // Nummer (at least the slot count + 1), the smallest free Extern from start.
  Numbers Scanned(std::int32_t start = 1) {
    ItemStore s(dir.path());
    Item it(&s);
    int slots = 0, free_slot = -1;
    std::int32_t largest = 0;
    std::set<std::int32_t> externs;
    while (it.ReadNext(nullptr, 1)) {
      ++slots;
      if (it.Belegt != 1 && free_slot < 0) free_slot = it.Dnr;
      largest = std::max(largest, it.Nummer);
      externs.insert(it.Extern);
    }
    std::int32_t ext = start;
    while (externs.count(ext)) ++ext;
    return {free_slot < 0 ? slots : free_slot, std::max(largest + 1, slots + 1), ext};
  }
  // A new program's numbers, and whether they took a scan.
  std::pair<Numbers, int> NewProgram(std::int32_t start = 1) {
    ScanCounter counter;
    ItemStore fresh(dir.path());
    const Numbers n = Next(fresh, start);
    return {n, counter.scans};
  }
  std::string SidePath() const { return store.GetPath() + CDatenDatei::kNumberFileSuffix; }
  static void Change(ItemStore& s, int slot, const std::function<void(Item&)>& change) {
    Item it(&s);
    ASSERT_EQ(it.Load(slot), 1);
    change(it);
    ASSERT_EQ(it.Save(), 1);
  }

  static constexpr int kItems = 17500;
  testsupport::RecordingSink sink;
  TempDir dir;
  ItemStore store{dir.path()};
};

TEST_F(NumberFileTest, ANewProgramTakesItsNumbersFromTheSideFileWhileItFits) {
  const Numbers scanned = Scanned();
  {
    ScanCounter counter;
    EXPECT_EQ(Next(store), scanned);
    EXPECT_EQ(counter.scans, 1);
  }
  ItemStore other(dir.path());
  const struct {
    const char* step;
    std::function<void()> change;
    bool scan;  // the new program must scan
  } steps[] = {
      {"as written", [] {}, false},
      {"renumbered by this copy", [&] { Change(store, 3, [](Item& it) { it.Extern = 900000; }); }, false},
      {"deleted by this copy", [&] { Change(store, 0, [](Item& it) { it.Belegt = 0; }); }, false},
      {"appended by this copy", [&] { Item it(&store); ASSERT_EQ(it.Append(), 1); }, false},
      {"saved by a copy that had no numbers yet", [&] { Change(other, 5, [](Item& it) { it.Extern = 1; }); }, false},
      {"appended by that copy", [&] { Item it(&other); ASSERT_EQ(it.Append(), 1); }, false},
      {"saved by the first copy, whose numbers that made stale",
       [&] { Change(store, 6, [](Item& it) { it.Extern = 2; }); }, false},
      {"written by another copy without its number cache, within one tick",
       [&] {
         plat::File f;
         f.Open(store.GetPath(), plat::File::Access::Read);
         const plat::FileStamp before = f.Stamp();
         Item it(&other);  // a record the copy never read: written as it is
         it.Dnr = 11;
         it.Belegt = 1;
         it.Nummer = 6000000;
         ASSERT_EQ(other.Write(it), 1);
         f.SetModifiedTime(before.mtime_ns);
       },
       true},
      {"written by a program without the store, a moment later",
       [&] {
         plat::File f;
         f.Open(store.GetPath(), plat::File::Access::ReadWrite);
         const plat::FileStamp before = f.Stamp();
         const unsigned char nummer[4] = {0x40, 0x4b, 0x4c, 0x00};  // 5,000,000
         f.Seek(9 * Item::kSize + 1);
         f.Write(nummer, sizeof nummer);
         f.SetModifiedTime(before.mtime_ns + 2000000000);
       },
       true},
  };
  for (const auto& s : steps) {
    s.change();
    const auto [numbers, scans] = NewProgram();
    EXPECT_EQ(numbers, Scanned()) << s.step;
    EXPECT_EQ(scans, s.scan ? 1 : 0) << s.step;
    EXPECT_EQ(NewProgram(900000).first, Scanned(900000)) << s.step;
  }
  EXPECT_TRUE(sink.texts.empty()) << testsupport::Joined(sink.texts);
}

// A side file that does not hold what its header says, or is not one, is not
// used: the numbers come from a scan.
TEST_F(NumberFileTest, ATornOrForeignSideFileIsNotUsed) {
  Next(store);
  const std::vector<unsigned char> whole = FileBytes(SidePath());
  const struct {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> spoil;
  } cases[] = {
      {"a slot changed", [](std::vector<unsigned char>& b) { b[52 + 9 * 100 + 5] ^= 1; }},
      {"the header changed", [](std::vector<unsigned char>& b) { b[9] ^= 1; }},
      {"cut short", [](std::vector<unsigned char>& b) { b.resize(b.size() - 4); }},
      {"of another record size", [](std::vector<unsigned char>& b) { b[4] = 1; }},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> bytes = whole;
    c.spoil(bytes);
    {
      plat::File f;
      f.Open(SidePath(), plat::File::Access::ReadWrite, plat::File::Create::Truncate);
      f.Write(bytes.data(), bytes.size());
    }
    const auto [numbers, scans] = NewProgram();
    EXPECT_EQ(numbers, Scanned()) << c.what;
    EXPECT_EQ(scans, 1) << c.what;
  }
}

// An append whose program stops before any of its writes (the record's, the
// side file's slot or header): the next program's numbers are a scan's.
TEST_F(NumberFileTest, AnAppendStoppedAnywhereLeavesNoSideFileThatMisleads) {
  Next(store);
  const std::vector<std::string> files{store.GetPath(), SidePath(), store.ChangeCountPath()};
  std::vector<std::vector<unsigned char>> bytes;
  for (const std::string& f : files) bytes.push_back(FileBytes(f));
  plat::File record;
  record.Open(store.GetPath(), plat::File::Access::Read);
  const plat::FileStamp stamp = record.Stamp();
  const auto prepare = [&] {
    for (std::size_t i = 0; i < files.size(); ++i) {
      plat::File f;
      f.Open(files[i], plat::File::Access::ReadWrite);
      f.SetLength(0);
      f.Write(bytes[i].data(), bytes[i].size());
      if (i == 0) f.SetModifiedTime(stamp.mtime_ns);
    }
  };
  const long total = testsupport::ForEachWritePoint(
      prepare,
      [&] {
        ItemStore own(dir.path());  // the child's own handles: its locks end with it
        Item it(&own);
        it.Append();
      },
      [&](long k, long n) {
        const auto [numbers, scans] = NewProgram();
        EXPECT_EQ(numbers, Scanned()) << "stop before write point " << k << " of " << n;
        if (k > n) {
          EXPECT_EQ(scans, 0);
        }
      });
  EXPECT_GT(total, 2);
}

}  // namespace
