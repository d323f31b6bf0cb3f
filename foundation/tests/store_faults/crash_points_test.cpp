// A crash at every write point: each operation runs in a child that ends just
// before its k-th writing file call, for every k. After each stop the next open
// finds every record old or new (none lost, none doubled, a compaction's move
// finished), each file written whole old or new, the next append gets numbers
// no record has, and a restore with the next start's recovery leaves the whole
// folder old or new.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "core/backup.h"
#include "core/ini_settings.h"
#include "core/restore_journal.h"
#include "testsupport/faults.h"
#include "testsupport/recording_sink.h"
#include "test_store.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The records in use, as the next open of the file finds them.
std::multiset<std::string> InUse(const std::string& folder, bool scrambled) {
  ItemStore store(folder);
  store.SetScrambled(scrambled);
  Item it(&store);
  std::multiset<std::string> found;
  while (it.ReadNext(nullptr, 0))
    found.insert(it.GetName() + "/" + std::to_string(it.Betrag) + "/" + std::to_string(it.Nummer) + "/" +
                 std::to_string(it.Extern));
  return found;
}

// Appends a record and tells whether its Nummer and Extern are its own.
bool NextAppendIsUnique(const std::string& folder, bool scrambled) {
  ItemStore store(folder);
  store.SetScrambled(scrambled);
  Item fresh(&store);
  fresh.SetName("danach");
  if (fresh.Append() != 1) return false;
  std::set<std::int32_t> nummern, externe;
  Item it(&store);
  int used = 0;
  while (it.ReadNext(nullptr, 0)) {
    nummern.insert(it.Nummer);
    externe.insert(it.Extern);
    ++used;
  }
  return static_cast<int>(nummern.size()) == used && static_cast<int>(externe.size()) == used;
}

struct StoreCase {
  const char* name;
  std::function<void(ItemStore&)> op;
};

void LoadAndChange(ItemStore& store, const std::function<int(Item&)>& change) {
  Item it(&store);
  if (it.Load(2) == 1) change(it);
}

const StoreCase kStoreCases[] = {
    {"Append", [](ItemStore& s) { Item it(&s); it.SetName("neu"); it.Betrag = 7; it.Append(); }},
    {"Save", [](ItemStore& s) { LoadAndChange(s, [](Item& it) { it.Betrag = 999; return it.Save(); }); }},
    {"Delete", [](ItemStore& s) { LoadAndChange(s, [](Item& it) { return it.Delete(-1); }); }},
    {"Reorganize", [](ItemStore& s) { Item work(&s); work.Reorganize(); }},
};

class CrashPoints : public ::testing::Test {
 protected:
  // Eight records, r0 to r7; slots 1, 3 and 4 freed, so a compaction moves four.
  // Two records carry the same content but their numbers.
  std::string BuildStore(bool scrambled) {
    fs::remove(ItemStore(dir.path()).GetPath());
    ItemStore store(dir.path());
    store.SetScrambled(scrambled);
    for (int i = 0; i < 8; ++i) {
      Item it(&store);
      it.SetName(i == 6 ? "r5" : "r" + std::to_string(i));
      it.Betrag = i == 6 ? 500 : i * 100;
      EXPECT_EQ(it.Append(), 1);
    }
    for (int slot : {1, 3, 4}) {
      Item it(&store);
      EXPECT_EQ(it.Load(slot), 1);
      EXPECT_EQ(it.Delete(-1), 1);
    }
    store.Reset();
    return ReadText(store.GetPath());
  }

  testsupport::RecordingSink sink;
  TempDir dir;
};

}  // namespace

TEST_F(CrashPoints, RecordStoreOperations) {
  for (bool scrambled : {false, true}) {
    const std::string initial = BuildStore(scrambled);
    const std::string path = ItemStore(dir.path()).GetPath();
    for (const StoreCase& c : kStoreCases) {
      SCOPED_TRACE(std::string(c.name) + (scrambled ? " scrambled" : ""));
      const auto prepare = [&] {
        WriteText(path, initial);
        fs::remove(path + ".umzug");
      };
      prepare();
      const std::multiset<std::string> before = InUse(dir.path(), scrambled);
      std::multiset<std::string> after;
      std::string after_bytes;
      const long total = testsupport::ForEachWritePoint(
          prepare,
          [&] {
            ItemStore store(dir.path());
            store.SetScrambled(scrambled);
            c.op(store);
          },
          [&](long k, long n) {
            if (k > n) after_bytes = ReadText(path);
            const std::multiset<std::string> now = InUse(dir.path(), scrambled);
            if (k > n) after = now;
            EXPECT_TRUE(now == before || now == after) << "stop before write point " << k << " of " << n;
            EXPECT_FALSE(fs::exists(path + ".umzug")) << k;
            EXPECT_TRUE(NextAppendIsUnique(dir.path(), scrambled)) << k;
          });
      EXPECT_GT(total, 0);
      EXPECT_NE(after_bytes, initial) << "the operation changed nothing";
      // Records change for all but the compaction, which only moves them.
      EXPECT_EQ(before == after, std::string(c.name) == "Reorganize");
    }
  }
}

// A compaction killed in the middle of a move leaves its journal; a restore then
// replaces the record file with other records. The next open applies nothing to
// them (every byte stays) and drops the journal.
TEST_F(CrashPoints, MoveJournalIsNeverAppliedToAFileThatReplacedItsOwn) {
  for (bool scrambled : {false, true}) {
    SCOPED_TRACE(scrambled ? "scrambled" : "plain");
    const std::string other_folder = dir.path() + "/montag";
    fs::create_directories(other_folder);
    {
      ItemStore other(other_folder);
      other.SetScrambled(scrambled);
      for (int i = 0; i < 8; ++i) {
        Item it(&other);
        it.SetName("montag" + std::to_string(i));
        ASSERT_EQ(it.Append(), 1);
      }
    }
    const std::string restored = ReadText(ItemStore(other_folder).GetPath());
    const std::string initial = BuildStore(scrambled);
    const std::string path = ItemStore(dir.path()).GetPath();
    int journals_left = 0;
    testsupport::ForEachWritePoint(
        [&] {
          WriteText(path, initial);
          fs::remove(path + ".umzug");
        },
        [&] {
          ItemStore store(dir.path());
          store.SetScrambled(scrambled);
          Item work(&store);
          work.Reorganize();
        },
        [&](long k, long) {
          if (!fs::exists(path + ".umzug")) return;
          ++journals_left;
          WriteText(path, restored);
          EXPECT_EQ(InUse(dir.path(), scrambled).size(), 8u) << "stop before write point " << k;
          EXPECT_TRUE(ReadText(path) == restored) << k;
          EXPECT_FALSE(fs::exists(path + ".umzug")) << k;
        });
    EXPECT_GT(journals_left, 0);
  }
}

namespace {

class FolderSettings : public CIniSettings {
 public:
  explicit FolderSettings(std::string folder) : folder_(std::move(folder)) {}
  std::string GetFilePath() const override { return folder_ + "/data.ini"; }

 private:
  std::string folder_;
};

// A file's whole content before and after an operation that rewrites it.
struct WholeFileCase {
  const char* name;
  std::function<void()> prepare;
  std::function<void()> op;
  std::vector<fs::path> files;  // each must be whole, old or new
};

void CheckEachFileOldOrNew(const WholeFileCase& c) {
  SCOPED_TRACE(c.name);
  c.prepare();
  std::map<fs::path, std::string> before, after;
  for (const fs::path& f : c.files) before[f] = ReadText(f);
  const long total = testsupport::ForEachWritePoint(c.prepare, c.op, [&](long k, long n) {
    for (const fs::path& f : c.files) {
      const std::string now = ReadText(f);
      if (k > n) after[f] = now;
      EXPECT_TRUE(now == before[f] || now == after[f]) << f << ": stop before write point " << k << " of " << n;
    }
  });
  EXPECT_GT(total, 0);
  EXPECT_NE(before, after) << "the operation changed nothing";
}

}  // namespace

TEST_F(CrashPoints, SettingsBackupAndRestoreLeaveEachFileOldOrNew) {
  const fs::path data = dir.path() + "/daten", target = dir.path() + "/ziel";
  const fs::path backup = dir.path() + "/rechnung.bkp";
  const auto fill_data = [&](const std::string& tag) {
    fs::remove_all(data);
    WriteText(data / "a.dat", "a " + tag);
    WriteText(data / "b.dat", std::string(30000, 'b') + tag);
    WriteText(data / "sub" / "c.dat", "c " + tag);
  };
  fill_data("neu");
  ASSERT_EQ(CBackup().Create(data.string(), (dir.path() + "/neu.bkp"), 8), 1);
  const std::string new_backup = ReadText(dir.path() + "/neu.bkp");
  const WholeFileCase cases[] = {
      {"settings write",
       [&] { WriteText(dir.path() + "/data.ini", "[GLOBAL]\nName=alt\nAnderes=1\n"); },
       [&] { FolderSettings(dir.path()).WriteString("Name", "neu"); },
       {dir.path() + "/data.ini"}},
      {"backup",
       [&] {
         fill_data("jetzt");
         WriteText(backup, "altes Backup");
       },
       [&] { CBackup().Create(data.string(), backup.string(), 8); },
       {backup}},
      {"restore",
       [&] {
         fs::remove_all(target);
         WriteText(target / "a.dat", "a alt");
         WriteText(target / "b.dat", "b alt");
         WriteText(target / "sub" / "c.dat", "c alt");
         WriteText(backup, new_backup);
       },
       [&] { CBackup().Restore(backup.string(), target.string(), nullptr); },
       {target / "a.dat", target / "b.dat", target / "sub" / "c.dat"}},
  };
  for (const WholeFileCase& c : cases) CheckEachFileOldOrNew(c);
}

namespace {

// Every file below folder with its bytes. Folders are left out: one that an
// interrupted restore made may stay behind empty.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) found[fs::relative(e.path(), folder).string()] = ReadText(e.path());
  }
  return found;
}

}  // namespace

// A restore stopped anywhere, then the next start: the folder holds all the old
// files (with the old file's move journal) or all the new ones, never a mix, and
// no side file or journal is left. The start says it finished a restore only
// when it did.
TEST_F(CrashPoints, ARestoreStoppedAnywhereIsWholeOldOrNewAfterTheNextStart) {
  const fs::path data = dir.path() + "/daten", target = dir.path() + "/ziel";
  const fs::path backup = dir.path() + "/rechnung.bkp";
  WriteText(data / "a.dat", "a neu");
  WriteText(data / "b.dat", std::string(30000, 'b') + "neu");
  WriteText(data / "sub" / "c.dat", "c neu");
  WriteText(data / "neu" / "d.dat", "d neu");
  WriteText(data / "e.dat", "e neu");
  ASSERT_EQ(CBackup().Create(data.string(), backup.string(), 8), 1);
  const std::string backup_bytes = ReadText(backup);
  const auto prepare = [&] {
    fs::remove_all(target);
    WriteText(target / "a.dat", "a alt");
    WriteText(target / "a.dat.umzug", std::string("\x01\0\0\0\x04\0\0\0", 8));
    WriteText(target / "b.dat", "b alt");
    WriteText(target / "sub" / "c.dat", "c alt");
    WriteText(backup, backup_bytes);
  };
  prepare();
  const auto before = Files(target);
  std::map<std::string, std::string> after;
  int finished = 0;
  const long total = testsupport::ForEachWritePoint(
      prepare, [&] { CBackup().Restore(backup.string(), target.string(), nullptr); },
      [&](long k, long n) {
        const RestoreRecovery recovery = RecoverRestore(target.string());
        const auto now = Files(target);
        if (k > n) after = now;
        EXPECT_TRUE(now == before || now == after) << "stop before write point " << k << " of " << n;
        EXPECT_NE(recovery, RestoreRecovery::kFailed) << k;
        if (recovery == RestoreRecovery::kFinished) {
          EXPECT_EQ(now, after) << k;
          ++finished;
        }
      });
  EXPECT_GT(total, 0);
  EXPECT_GT(finished, 0) << "no stop fell after the journal";
  EXPECT_EQ(after.size(), 5u);
  EXPECT_EQ(after["a.dat"], "a neu");
  EXPECT_EQ(after.count("a.dat.umzug"), 0u);
  EXPECT_TRUE(sink.texts.empty()) << testsupport::Joined(sink.texts);
}

// The case: a compaction killed halfway leaves its move journal; the
// backup restored over the file holds other records in the slots it names. No
// record of the backup is lost to the old journal.
TEST_F(CrashPoints, AMoveJournalOfAStoppedReorganizeIsNotAppliedToRestoredData) {
  const std::string data = dir.path() + "/daten";
  const std::string backup = dir.path() + "/montag.bkp";
  fs::create_directories(data);
  const std::string path = ItemStore(data).GetPath();
  {
    ItemStore store(data);
    for (int i = 0; i < 8; ++i) {
      Item it(&store);
      it.SetName("r" + std::to_string(i));
      ASSERT_EQ(it.Append(), 1);
    }
  }
  const std::multiset<std::string> monday = InUse(data, false);
  ASSERT_EQ(CBackup().Create(data, backup, 8), 1);
  {
    ItemStore store(data);
    for (int slot : {1, 3, 4}) {
      Item it(&store);
      ASSERT_EQ(it.Load(slot), 1);
      ASSERT_EQ(it.Delete(-1), 1);
    }
  }
  const std::string holes = ReadText(path);
  const auto reorganize = [&] {
    ItemStore store(data);
    Item work(&store);
    work.Reorganize();
  };
  // The first stop that leaves a move pending in the journal.
  bool pending = false;
  for (long k = 1; !pending && k < 200; ++k) {
    WriteText(path, holes);
    fs::remove(path + ".umzug");
    ASSERT_TRUE(testsupport::StopsAtWritePoint(k, reorganize));
    const std::string journal = ReadText(path + ".umzug");
    // "UMZG", record size, source, target, ...: a source slot, not -1.
    pending = journal.size() > 20 && journal.compare(0, 4, "UMZG") == 0 && journal[8] != '\xff';
  }
  ASSERT_TRUE(pending);

  ASSERT_EQ(CBackup().Restore(backup, data, nullptr), 1);
  EXPECT_EQ(InUse(data, false), monday);
  EXPECT_TRUE(sink.texts.empty()) << testsupport::Joined(sink.texts);
}
