// Backup and restore of a folder: round trips, the stored bytes, and backups
// that must be refused before anything is written.
#include "core/backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/backup_format.h"
#include "core/lzss.h"
#include "core/message_sink.h"
#include "core/progress.h"
#include "core/restore_journal.h"
#include "platform/clock.h"
#include "platform/shared_folder.h"
#include "testsupport/odd_files.h"
#include "testsupport/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Records every message and answers with the next scripted result (OK when the
// script is used up).
class RecordingSink : public IMessageSink {
 public:
  int Show(const std::string& text, unsigned flags) override {
    texts.push_back(text);
    flag_list.push_back(flags);
    if (answers.empty()) return plat::kIdOk;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::vector<std::string> texts;
  std::vector<unsigned> flag_list;
  std::vector<int> answers;
};

void WriteFile(const fs::path& path, const Bytes& data) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Every file and folder below folder, "/" after a folder, with the file's bytes.
std::map<std::string, Bytes> Snapshot(const fs::path& folder) {
  std::map<std::string, Bytes> found;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(e.path(), folder).string();
    if (e.is_directory()) found[name + "/"] = {};
    else found[name] = ReadFile(e.path());
  }
  return found;
}

std::size_t CountFiles(const fs::path& folder) {
  std::size_t n = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

// One entry of a hand-made backup.
struct RawEntry {
  std::string name;  // Windows-1252, "\" separated
  Bytes data;
  int version = kBackupEntryVersion;
  int length_delta = 0;  // added to the true length
  int sum_delta = 0;     // added to the true sum
};

Bytes MakeBackup(const std::vector<RawEntry>& entries, int header_size = kBackupHeaderSize) {
  CBackupHeader header;
  header.size = header_size;
  header.data_version = 8;
  const BackupHeaderBytes head = PackBackupHeader(header);
  Bytes out(head.begin(), head.end());
  for (const RawEntry& raw : entries) {
    CBackupEntry entry;
    entry.name = raw.name;
    entry.version = raw.version;
    entry.length = static_cast<std::int32_t>(raw.data.size()) + raw.length_delta;
    entry.sum = static_cast<std::uint8_t>(ByteSum(raw.data.data(), raw.data.size()) + raw.sum_delta);
    const BackupEntryBytes bytes = PackBackupEntry(entry);
    out.insert(out.end(), bytes.begin(), bytes.end());
    CMemorySource in(raw.data);
    CMemorySink packed;
    CLzss().Encode(in, packed);
    out.insert(out.end(), packed.bytes.begin(), packed.bytes.end());
  }
  return out;
}

// The entry names of a backup, in order.
std::vector<std::string> EntryNames(const Bytes& backup) {
  std::vector<std::string> names;
  std::size_t pos = kBackupHeaderSize;
  while (pos + kBackupEntrySize <= backup.size()) {
    BackupEntryBytes bytes{};
    std::copy_n(backup.begin() + static_cast<std::ptrdiff_t>(pos), kBackupEntrySize, bytes.begin());
    CBackupEntry entry;
    UnpackBackupEntry(bytes, &entry);
    names.push_back(entry.name);
    pos += kBackupEntrySize;
    Bytes data;
    const LzssResult result = CLzss().Decode(backup.data() + pos, backup.size() - pos, data, entry.length);
    pos += static_cast<std::size_t>(result.consumed);
  }
  return names;
}

// Another running copy that saves a backup at path while this one works: when
// the progress bar appears (a backup has counted its files and not yet stored
// any) or, with at_step, when it first moves (a restore has written an entry).
class AnotherCopySaves : public IProgressTarget {
 public:
  AnotherCopySaves(fs::path path, bool at_step) : path_(std::move(path)), at_step_(at_step) {
    SetProgressTarget(this);
  }
  ~AnotherCopySaves() override { SetProgressTarget(nullptr); }
  void CreateControl(bool) override {
    if (!at_step_) Save();
  }
  void SetPosition(int) override {
    if (at_step_) Save();
  }
  void DestroyControl() override {}
  const Bytes backup = MakeBackup({{"b.dat", Bytes(3000, 'b')}});

 private:
  void Save() {
    if (!fs::exists(path_)) WriteFile(path_, backup);
  }
  fs::path path_;
  bool at_step_;
};

class BackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own: a run of the program beside this one
    // (another build's, or the same test's in another process) never shares it.
    root_ = testsupport::MakeTempFolder(
        "backup_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-");
    ASSERT_FALSE(root_.empty());
    fs::create_directories(root_ / "daten");
    fs::create_directories(root_ / "ziel");
    SetMessageSink(&sink_);
    const plat::LocalTime fixed{2026, 3, 14, 10, 0, 0, 0};
    plat::SetFixedTime(&fixed);
  }
  void TearDown() override {
    plat::SetFixedTime(nullptr);
    SetMessageSink(nullptr);
    fs::remove_all(root_);
  }

  std::string Data() const { return (root_ / "daten").string(); }
  std::string Target() const { return (root_ / "ziel").string(); }
  std::string BackupPath() const { return (root_ / "rechnung.bkp").string(); }

  int RestoreBytes(const Bytes& backup) {
    WriteFile(BackupPath(), backup);
    return CBackup().Restore(BackupPath(), Target(), nullptr);
  }

  fs::path root_;
  RecordingSink sink_;
};

TEST_F(BackupTest, RoundTripsAFolderWithSubfolderAndEmptyFile) {
  Bytes records;
  for (int i = 0; i < 3000; ++i) {
    const std::string line = "Kunde " + std::to_string(i) + " Hauptstr. " + std::to_string(i % 17);
    records.insert(records.end(), line.begin(), line.end());
    records.insert(records.end(), 20, 0);
  }
  WriteFile(root_ / "daten" / "kunden.dat", records);
  WriteFile(root_ / "daten" / "lastschrift.dat", {});
  WriteFile(root_ / "daten" / "briefe" / "Müller.txt", Text("Sehr geehrter Herr M\x01ller"));

  CBackup backup;
  ASSERT_EQ(backup.Create(Data(), BackupPath(), 8), 1);
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_FALSE(fs::exists(BackupPath() + ".tmp"));
  EXPECT_EQ(backup.GetLastLength(), static_cast<int>(fs::file_size(BackupPath())));
  EXPECT_LT(fs::file_size(BackupPath()), records.size() / 2);

  std::int32_t version = 0;
  CDatum date;
  ASSERT_EQ(backup.ReadInfo(BackupPath(), &version, &date), 1);
  EXPECT_EQ(version, 8);
  EXPECT_EQ(date.Pack(), CDatum(14, 3, 2026).Pack());

  // A file restored over an open one replaces it whole: the handle keeps the old file.
  WriteFile(root_ / "ziel" / "lastschrift.dat", Text("Auftrag von heute"));
  plat::File open_handle;
  open_handle.Open((root_ / "ziel" / "lastschrift.dat").string(), plat::File::Access::Read);

  ASSERT_EQ(backup.Restore(BackupPath(), Target(), nullptr), 1);
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_EQ(ReadFile(root_ / "ziel" / "kunden.dat"), records);
  EXPECT_EQ(ReadFile(root_ / "ziel" / "briefe" / "Müller.txt"), Text("Sehr geehrter Herr M\x01ller"));
  EXPECT_EQ(open_handle.Length(), 17);
  EXPECT_EQ(fs::file_size(root_ / "ziel" / "lastschrift.dat"), 0u);
  EXPECT_EQ(CountFiles(root_ / "ziel"), 3u);
}

TEST_F(BackupTest, WritesTheHeadersByteForByte) {
  WriteFile(root_ / "daten" / "sub" / "\xC3\xA4.dat", {0x01});

  ASSERT_EQ(CBackup().Create(Data(), BackupPath(), 8), 1);
  const Bytes file = ReadFile(BackupPath());
  ASSERT_EQ(file.size(), 72u + 276u + 6u);

  Bytes head(72, 0);
  head[0] = 72;
  head[4] = 4;
  head[16] = 14, head[17] = 3, head[18] = 2026 & 0xFF, head[19] = 2026 >> 8;
  head[20] = 1;
  head[24] = 1;
  head[68] = 8;
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 72), head);

  Bytes entry(276, 0);
  entry[0] = 276 & 0xFF, entry[1] = 276 >> 8;
  const std::string name = "sub\\\xE4.dat";  // "ä" in Windows-1252
  std::copy(name.begin(), name.end(), entry.begin() + 4);
  entry[264] = 3;
  entry[268] = 1;
  entry[272] = 1;
  EXPECT_EQ(Bytes(file.begin() + 72, file.begin() + 348), entry);
  EXPECT_EQ(Bytes(file.begin() + 348, file.end()), (Bytes{0x01, 0x01, 0x00, 0x01, 0x00, 0x00}));
}

TEST_F(BackupTest, NeverStoresTheBackupFileInItself) {
  WriteFile(root_ / "daten" / "a.dat", Text("abc"));
  const std::string inside = Data() + "/rechnung.bkp";
  ASSERT_EQ(CBackup().Create(Data(), inside, 8), 1);
  // A second run finds the first backup where it writes the new one.
  ASSERT_EQ(CBackup().Create(Data() + "/", inside, 8), 1);
  EXPECT_EQ(ReadFile(inside).size(), 72u + 276u + 6u);
}

// A backup holds none of the backups in the folder, whatever they are called
// and wherever they lie, nor a backup's temporary file: one left behind, one
// another copy has only begun, or one it begins while this backup runs. A
// file of the user that differs from a backup's header in one field, or is
// named like a temporary file, is stored.
TEST_F(BackupTest, ABackupHoldsNoneOfTheBackupsBesideIt) {
  WriteFile(root_ / "daten" / "a.dat", Text("abc"));
  fs::create_directories(root_ / "daten" / "sub");
  ASSERT_EQ(CBackup().Create(Data(), Data() + "/alt.bkp", 8), 1);
  ASSERT_EQ(CBackup().Create(Data(), Data() + "/sub/kopie.txt", 8), 1);
  const Bytes backup = ReadFile(Data() + "/alt.bkp");
  WriteFile(root_ / "daten" / "halb.bkp.tmp", Bytes(backup.begin(), backup.begin() + 30));
  WriteFile(root_ / "daten" / "neu.bkp.tmp", {});
  WriteFile(root_ / "daten" / "sub" / "liegen.bkp.tmp", backup);
  Bytes first_field = backup;
  first_field[4] = 3;  // another format version
  WriteFile(root_ / "daten" / "zahl.dat", first_field);
  WriteFile(root_ / "daten" / "notiz.tmp", Text("eigene Notiz"));

  AnotherCopySaves other(root_ / "daten" / "zweite.bkp.tmp", false);
  ASSERT_EQ(CBackup().Create(Data(), BackupPath(), 8), 1);
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_EQ(EntryNames(ReadFile(BackupPath())), (std::vector<std::string>{"a.dat", "notiz.tmp", "zahl.dat"}));
}

// Two backups saved into the data folder: restoring the older one brings back
// the data it holds and leaves the newer backup as it was, byte for byte.
TEST_F(BackupTest, RestoringAnOlderBackupKeepsTheNewerOneInTheDataFolder) {
  const std::string older = Data() + "/a022.bkp";
  const std::string newer = Data() + "/rechnung.bkp";
  WriteFile(root_ / "daten" / "kunden.dat", Text("Stand 1"));
  ASSERT_EQ(CBackup().Create(Data(), newer, 8), 1);
  ASSERT_EQ(CBackup().Create(Data(), older, 8), 1);
  WriteFile(root_ / "daten" / "kunden.dat", Text("Stand 2, mit mehr Kunden"));
  ASSERT_EQ(CBackup().Create(Data(), newer, 8), 1);
  const Bytes newer_bytes = ReadFile(newer);
  const Bytes older_bytes = ReadFile(older);

  ASSERT_EQ(CBackup().Restore(older, Data(), nullptr), 1);
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_EQ(Snapshot(root_ / "daten"), (std::map<std::string, Bytes>{{"a022.bkp", older_bytes},
                                                                     {"kunden.dat", Text("Stand 1")},
                                                                     {"rechnung.bkp", newer_bytes}}));
}

TEST_F(BackupTest, AFileLockedByAnotherCopyFailsAndKeepsTheOldBackup) {
  WriteFile(root_ / "daten" / "a.dat", Text("abc"));
  WriteFile(BackupPath(), Text("alte Sicherung"));
  plat::File writer;
  writer.Open(Data() + "/a.dat", plat::File::Access::ReadWrite);
  ASSERT_TRUE(writer.TryLock(0, 3));

  CBackup backup;
  backup.SetLockWait(2, 0);
  EXPECT_EQ(backup.Create(Data(), BackupPath(), 8), 0);
  ASSERT_EQ(sink_.texts.size(), 2u);
  EXPECT_NE(sink_.texts[0].find("Der folgende Fehler ist aufgetreten:\n"), std::string::npos);
  EXPECT_EQ(sink_.texts[1], "Fehler beim Komprimieren der Datei " + Data() + "/a.dat.");
  EXPECT_EQ(ReadFile(BackupPath()), Text("alte Sicherung"));
  EXPECT_FALSE(fs::exists(BackupPath() + ".tmp"));
}

TEST_F(BackupTest, ASumMismatchAsksAndCancelWritesNothing) {
  const Bytes data = {8, 9};  // sums to 17
  const Bytes backup = MakeBackup({{"a.dat", Text("erste")}, {"b.dat", data, 3, 0, 1}});
  const std::string question =
      "Fehler: Checksumme stimmt nicht überein\n" + Target() + "/b.dat (17 != 18)\n\nTrotzdem fortsetzen?";

  sink_.answers = {plat::kIdCancel};
  EXPECT_EQ(RestoreBytes(backup), 0);
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(sink_.texts[0], question);
  EXPECT_EQ(sink_.flag_list[0] & plat::kMbButtonMask, plat::kMbOkCancel);
  EXPECT_EQ(CountFiles(Target()), 0u);

  sink_.answers = {plat::kIdOk};
  EXPECT_EQ(RestoreBytes(backup), 1);
  EXPECT_EQ(ReadFile(root_ / "ziel" / "b.dat"), data);
}

struct RefusedCase {
  const char* name;
  Bytes backup;
  std::string message;  // beginning of the one message shown
};

TEST_F(BackupTest, RefusesDamagedOrUnsafeBackupsBeforeWriting) {
  const Bytes good = MakeBackup({{"a.dat", Text("erste Datei")}, {"b.dat", Bytes(5000, 'x')}});
  const std::string unsafe = "Die Sicherung enthält einen unzulässigen Dateinamen:\n";
  const std::string file_error = "Der folgende Fehler ist aufgetreten:\nZugriff hinter Dateiende\n";
  const RefusedCase cases[] = {
      {"header size", MakeBackup({{"a.dat", Text("x")}}, 73), "Backup-Head falsch"},
      {"short file", Bytes(40, 0), "Backup-Head falsch"},
      {"entry version", MakeBackup({{"a.dat", Text("x")}, {"b.dat", Text("y"), 2}}), "Falsche Backupversion"},
      {"parent folder", MakeBackup({{"a.dat", Text("x")}, {"..\\evil.dat", Text("y")}}), unsafe},
      {"deep parent", MakeBackup({{"sub/../../evil.dat", Text("y")}}), unsafe},
      {"absolute", MakeBackup({{"\\tmp\\evil.dat", Text("y")}}), unsafe},
      {"slash absolute", MakeBackup({{"/tmp/evil.dat", Text("y")}}), unsafe},
      {"drive letter", MakeBackup({{"C:evil.dat", Text("y")}}), unsafe},
      {"empty part", MakeBackup({{"sub\\\\evil.dat", Text("y")}}), unsafe},
      {"dot part", MakeBackup({{".\\evil.dat", Text("y")}}), unsafe},
      {"empty name", MakeBackup({{"", Text("y")}}), unsafe},
      {"cut in compressed data", Bytes(good.begin(), good.end() - 40), file_error},
      {"cut in entry header", Bytes(good.begin(), good.begin() + 72 + 276 + 14 + 100), file_error},
      {"stored length too short", MakeBackup({{"a.dat", Text("abcdef"), 3, -1}}),
       "Fehler: Die Sicherung ist beschädigt"},
      {"stored length too long", MakeBackup({{"a.dat", Text("abcdef"), 3, 1}}),
       "Fehler: Die Sicherung ist beschädigt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sink_.texts.clear();
    EXPECT_EQ(RestoreBytes(c.backup), 0);
    ASSERT_EQ(sink_.texts.size(), 1u);
    EXPECT_EQ(sink_.texts[0].substr(0, c.message.size()), c.message);
    EXPECT_EQ(CountFiles(Target()), 0u);
    EXPECT_EQ(CountFiles(root_), 1u);  // only the backup itself
  }
}

// A restore puts no backup into the folder and no older copy over one there,
// and restores the rest without a word: an entry whose data is a backup (under
// any name, in a folder it would have to make), one whose target is a backup
// (also one another copy saves there once the entry is written), and one that
// names the backup being read are passed over. A file that differs from a
// backup's header in one byte is none, as entry and as target.
TEST_F(BackupTest, ARestorePassesOverEntriesThatAreOrReplaceABackup) {
  const Bytes older = MakeBackup({{"kunden.dat", Text("alt")}});
  const Bytes newer = MakeBackup({{"kunden.dat", Text("neu")}});
  Bytes almost_older = older;
  almost_older[8] = 1;  // a byte the header leaves 0
  Bytes almost_newer = newer;
  almost_newer[8] = 1;
  Bytes noise(30000);  // enough to move the progress bar
  std::uint32_t seed = 1;
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
  const struct {
    const char* name;
    std::map<std::string, Bytes> before;    // in the target
    std::vector<RawEntry> entries;          // besides a.dat and eigen.dat
    std::map<std::string, Bytes> restored;  // of those entries
    std::string read_from;                  // the backup's name in the target, else it lies beside
    bool saved_meanwhile;                   // another copy saves rechnung.bkp into the target
  } cases[] = {
      {"entry is a backup",
       {{"notiz.txt", Text("eigene")}},
       {{"rechnung.bkp", older}, {"notiz.txt", older}, {"sub\\kopie.txt", older}},
       {},
       "",
       false},
      {"target is a backup",
       {{"rechnung.bkp", newer}, {"sub/kopie.txt", newer}},
       {{"rechnung.bkp", Text("alte Datei"), kBackupEntryVersion, 0, 1},  // nothing is asked about its sum
        {"sub\\kopie.txt", Text("alte Notiz")}},
       {},
       "",
       false},
      {"target becomes a backup once the entry is written",
       {},
       {{"rechnung.bkp", Text("alte Datei")}, {"gross.dat", noise}},
       {{"gross.dat", noise}},
       "",
       true},
      {"entry names the backup being read",  // its header is not whole: only its name tells it
       {},
       {{"sicherung.bkp", Text("alte Datei")}},
       {},
       "sicherung.bkp",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "ziel");
    fs::create_directories(root_ / "ziel");
    for (const auto& [name, bytes] : c.before) WriteFile(root_ / "ziel" / name, bytes);
    WriteFile(root_ / "ziel" / "eigen.dat", almost_older);
    std::map<std::string, Bytes> after = Snapshot(root_ / "ziel");
    std::vector<RawEntry> entries = {{"a.dat", Text("neu a")}};
    entries.insert(entries.end(), c.entries.begin(), c.entries.end());
    entries.push_back({"eigen.dat", almost_newer});
    after["a.dat"] = Text("neu a");
    after["eigen.dat"] = almost_newer;
    after.insert(c.restored.begin(), c.restored.end());
    Bytes backup = MakeBackup(entries);
    std::string path = BackupPath();
    if (!c.read_from.empty()) {
      backup[8] = 1;
      path = Target() + "/" + c.read_from;
      after[c.read_from] = backup;
    }
    WriteFile(path, backup);
    std::optional<AnotherCopySaves> other;
    if (c.saved_meanwhile) {
      other.emplace(root_ / "ziel" / "rechnung.bkp", true);
      after["rechnung.bkp"] = other->backup;
    }
    sink_.texts.clear();
    EXPECT_EQ(CBackup().Restore(path, Target(), nullptr), 1);
    EXPECT_EQ(sink_.texts, std::vector<std::string>{});
    EXPECT_EQ(Snapshot(root_ / "ziel"), after);
  }
}

TEST_F(BackupTest, AnEmptyBackupRestoresNothing) {
  EXPECT_EQ(RestoreBytes(MakeBackup({})), 1);
  EXPECT_TRUE(sink_.texts.empty());
  std::int32_t version = 0;
  CDatum date;
  EXPECT_EQ(CBackup().ReadInfo(BackupPath(), &version, &date), 1);
  EXPECT_EQ(CBackup().ReadInfo((root_ / "fehlt.bkp").string(), &version, &date), 0);
}

// Records what a backup does with the status bar.
class RecordingProgress : public IProgressTarget, public IStatusText {
 public:
  void CreateControl(bool) override { ++created; }
  void SetPosition(int position) override { positions.push_back(position); }
  void DestroyControl() override { ++destroyed; }
  void SetText(const std::string& text) override { texts.push_back(text); }
  int created = 0;
  int destroyed = 0;
  std::vector<int> positions;
  std::vector<std::string> texts;
};

TEST_F(BackupTest, DrivesTheProgressBarAndClearsTheStatusText) {
  for (int i = 0; i < 10; ++i) WriteFile(root_ / "daten" / ("f" + std::to_string(i) + ".dat"), Bytes(20000, 'a' + i));
  RecordingProgress progress;
  SetProgressTarget(&progress);
  CBackup backup;
  EXPECT_EQ(backup.Create(Data(), BackupPath(), 8), 1);
  EXPECT_EQ(progress.created, 1);
  EXPECT_EQ(progress.destroyed, 1);
  ASSERT_FALSE(progress.positions.empty());
  EXPECT_EQ(progress.positions.back(), 20);

  progress.positions.clear();
  EXPECT_EQ(backup.Restore(BackupPath(), Target(), &progress), 1);
  SetProgressTarget(nullptr);
  EXPECT_EQ(progress.created, 2);
  EXPECT_EQ(progress.destroyed, 2);
  EXPECT_FALSE(progress.positions.empty());
  EXPECT_EQ(progress.texts, std::vector<std::string>{""});
}

TEST_F(BackupTest, LinksAreSkippedWithAMessageEach) {
  WriteFile(root_ / "daten" / "a.dat", Text("abc"));
  WriteFile(root_ / "draussen" / "geheim.dat", Text("nicht sichern"));
  fs::create_directory_symlink(root_ / "draussen", root_ / "daten" / "link");
  fs::create_directories(root_ / "daten" / "sub");
  fs::create_directory_symlink(root_ / "daten", root_ / "daten" / "sub" / "loop");
  fs::create_symlink(root_ / "daten" / "a.dat", root_ / "daten" / "b.dat");

  ASSERT_EQ(CBackup().Create(Data(), BackupPath(), 8), 1);
  const std::string skipped = "Die Verknüpfung wurde nicht gesichert:\n" + Data() + "/";
  EXPECT_EQ(sink_.texts, (std::vector<std::string>{skipped + "b.dat", skipped + "link", skipped + "sub/loop"}));
  sink_.texts.clear();
  ASSERT_EQ(CBackup().Restore(BackupPath(), Target(), nullptr), 1);
  EXPECT_EQ(CountFiles(Target()), 1u);
  EXPECT_TRUE(sink_.texts.empty());
}

TEST_F(BackupTest, ANameThatWindows1252LacksIsRefused) {
  WriteFile(root_ / "daten" / "\xE2\x82\xAC Preise \xC3\xA4.dat", Text("ok"));  // euro sign and umlaut: in 1252
  ASSERT_EQ(CBackup().Create(Data(), BackupPath(), 8), 1);
  const std::string greek = Data() + "/\xCE\xA9.dat";
  WriteFile(greek, Text("omega"));
  WriteFile(BackupPath(), Text("alte Sicherung"));
  EXPECT_EQ(CBackup().Create(Data(), BackupPath(), 8), 0);
  EXPECT_EQ(sink_.texts, (std::vector<std::string>{"Der folgende Fehler ist aufgetreten:\nUngültiger Dateiname\n" + greek,
                                                   "Fehler beim Komprimieren der Datei " + greek + "."}));
  EXPECT_EQ(ReadFile(BackupPath()), Text("alte Sicherung"));
}

TEST_F(BackupTest, AnUnwritableBackupPathFailsWithTheFileError) {
  WriteFile(root_ / "daten" / "a.dat", Text("abc"));
  const std::string path = (root_ / "fehlt" / "rechnung.bkp").string();
  EXPECT_EQ(CBackup().Create(Data(), path, 8), 0);
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(sink_.texts[0].rfind("Der folgende Fehler ist aufgetreten:\n", 0), 0u);
  EXPECT_NE(sink_.texts[0].find(path), std::string::npos);
  EXPECT_FALSE(fs::exists(root_ / "fehlt"));
}

}  // namespace

namespace {

fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

// The access bits a new file gets under the user's umask.
fs::perms NewFileMode(const fs::path& probe) {
  plat::File file;
  file.Open(probe.string(), plat::File::Access::ReadWrite, plat::File::Create::Keep);
  const auto mode = static_cast<fs::perms>(file.Mode());
  file.Close();
  fs::remove(probe);
  return mode;
}

TEST_F(BackupTest, PrivateFilesComeBackForTheirOwnerOnlyAndOthersKeepTheirMode) {
  for (const char* name : {"konten.dat", "umsatz.dat", "kunden.dat", "neu.dat"}) WriteFile(root_ / "daten" / name, Text(name));
  ASSERT_EQ(CBackup().Create(Data(), BackupPath(), 8), 1);
  EXPECT_EQ(Mode(BackupPath()), fs::perms(0600));

  WriteFile(root_ / "ziel" / "konten.dat", Text("alt"));
  fs::permissions(root_ / "ziel" / "konten.dat", fs::perms(0644));
  WriteFile(root_ / "ziel" / "kunden.dat", Text("alt"));
  fs::permissions(root_ / "ziel" / "kunden.dat", fs::perms(0640));
  ASSERT_EQ(CBackup().Restore(BackupPath(), Target(), nullptr), 1);
  EXPECT_EQ(Mode(root_ / "ziel" / "konten.dat"), fs::perms(0600));  // existed before
  EXPECT_EQ(Mode(root_ / "ziel" / "umsatz.dat"), fs::perms(0600));  // did not
  EXPECT_EQ(Mode(root_ / "ziel" / "kunden.dat"), fs::perms(0640));
  EXPECT_EQ(Mode(root_ / "ziel" / "neu.dat"), NewFileMode(root_ / "probe"));
  EXPECT_EQ(ReadFile(root_ / "ziel" / "kunden.dat"), Text("kunden.dat"));

  // A backup written over an older, readable one is private too.
  fs::permissions(BackupPath(), fs::perms(0644));
  ASSERT_EQ(CBackup().Create(Data(), BackupPath(), 8), 1);
  EXPECT_EQ(Mode(BackupPath()), fs::perms(0600));
}

// A machine installation's data folder, which the group "users" shares: the
// account files come back with its access, for every member.
TEST_F(BackupTest, InAFolderTheMachinesUsersShareTheAccountFilesComeBackForTheGroup) {
  for (const char* name : {"konten.dat", "umsatz.dat"}) WriteFile(root_ / "daten" / name, Text(name));
  ASSERT_EQ(CBackup().Create(Data(), BackupPath(), 8), 1);
  if (!plat::ShareFolderWithUsers(Target())) GTEST_SKIP() << "die Gruppe \"users\" ist hier nicht zu vergeben";
  const fs::perms shared = NewFileMode(root_ / "ziel" / "probe");
  ASSERT_EQ(CBackup().Restore(BackupPath(), Target(), nullptr), 1);
  for (const char* name : {"konten.dat", "umsatz.dat"}) {
    EXPECT_EQ(Mode(root_ / "ziel" / name), shared) << name;
    EXPECT_EQ(ReadFile(root_ / "ziel" / name), Text(name));
  }
}

struct FailingRestoreCase {
  const char* name;
  std::function<void(const fs::path& target)> arrange;
  std::vector<int> answers;
  std::string message;  // beginning of the one message shown
};

// Whatever stops a restore before its renames, the folder stays as it was:
// the old files with their contents, no file written beside them, no folder made.
TEST_F(BackupTest, AFailedRestoreLeavesTheFolderAsItWas) {
  const Bytes backup = MakeBackup({{"a.dat", Text("neu a")},
                                   {"neu/x.dat", Text("neu x")},
                                   {"sub/b.dat", Text("neu b"), kBackupEntryVersion, 0, 1}});
  const std::string file_error = "Der folgende Fehler ist aufgetreten:\n";
  const FailingRestoreCase cases[] = {
      {"a folder on the path is a file", [](const fs::path& t) { WriteFile(t / "sub", Text("Datei")); }, {},
       file_error},
      {"the sum question cancelled", [](const fs::path&) {}, {plat::kIdCancel}, "Fehler: Checksumme"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "ziel");
    WriteFile(root_ / "ziel" / "a.dat", Text("alt a"));
    c.arrange(root_ / "ziel");
    std::vector<fs::path> before;
    for (const auto& e : fs::recursive_directory_iterator(root_ / "ziel")) before.push_back(e.path());
    sink_.texts.clear();
    sink_.answers = c.answers;
    EXPECT_EQ(RestoreBytes(backup), 0);
    ASSERT_EQ(sink_.texts.size(), 1u);
    EXPECT_EQ(sink_.texts[0].substr(0, c.message.size()), c.message);
    std::vector<fs::path> after;
    for (const auto& e : fs::recursive_directory_iterator(root_ / "ziel")) after.push_back(e.path());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(ReadFile(root_ / "ziel" / "a.dat"), Text("alt a"));
  }
}

TEST_F(BackupTest, AnOldFileLockedByAnotherCopyStopsTheRestoreBeforeAnyRename) {
  WriteFile(root_ / "ziel" / "a.dat", Text("alt a"));
  WriteFile(root_ / "ziel" / "b.dat", Text("alt b"));
  plat::File writer;
  writer.Open((root_ / "ziel" / "b.dat").string(), plat::File::Access::ReadWrite);
  ASSERT_TRUE(writer.TryLock(0, 1));
  WriteFile(BackupPath(), MakeBackup({{"a.dat", Text("neu a")}, {"b.dat", Text("neu b")}}));
  CBackup restore;
  restore.SetLockWait(2, 0);
  EXPECT_EQ(restore.Restore(BackupPath(), Target(), nullptr), 0);
  EXPECT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(ReadFile(root_ / "ziel" / "a.dat"), Text("alt a"));
  EXPECT_EQ(ReadFile(root_ / "ziel" / "b.dat"), Text("alt b"));
  EXPECT_EQ(CountFiles(root_ / "ziel"), 2u);
}

TEST_F(BackupTest, ALinkedFolderBelowTheTargetStopsTheRestoreBeforeWriting) {
  fs::create_directories(root_ / "draussen");
  fs::create_directory_symlink(root_ / "draussen", root_ / "ziel" / "sub");
  WriteFile(root_ / "ziel" / "a.dat", Text("alt a"));
  const Bytes backup = MakeBackup({{"a.dat", Text("neu a")}, {"sub\\tief\\b.dat", Text("neu b")}});
  EXPECT_EQ(RestoreBytes(backup), 0);
  EXPECT_EQ(sink_.texts,
            std::vector<std::string>{"Wiederherstellen abgebrochen: " + Target() + "/sub ist ein symbolischer Link."});
  EXPECT_EQ(ReadFile(root_ / "ziel" / "a.dat"), Text("alt a"));
  EXPECT_TRUE(fs::is_empty(root_ / "draussen"));
  EXPECT_EQ(CountFiles(root_ / "ziel"), 1u);

  // The target folder itself may be a link: the user chose it.
  fs::create_directory_symlink(root_ / "draussen", root_ / "verweis");
  sink_.texts.clear();
  EXPECT_EQ(CBackup().Restore(BackupPath(), (root_ / "verweis").string(), nullptr), 1);
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_EQ(ReadFile(root_ / "draussen" / "sub" / "tief" / "b.dat"), Text("neu b"));
}

TEST_F(BackupTest, SideFilesNeverTakeTheNameOfAFileThere) {
  WriteFile(root_ / "ziel" / "a.dat.wdh", Text("eigene Datei"));
  EXPECT_EQ(RestoreBytes(MakeBackup({{"a.dat", Text("neu a")}, {"b.dat", Text("neu b")}, {"b.dat.wdh", Text("t")}})), 1);
  EXPECT_EQ(ReadFile(root_ / "ziel" / "a.dat.wdh"), Text("eigene Datei"));
  EXPECT_EQ(ReadFile(root_ / "ziel" / "a.dat"), Text("neu a"));
  EXPECT_EQ(ReadFile(root_ / "ziel" / "b.dat"), Text("neu b"));
  EXPECT_EQ(ReadFile(root_ / "ziel" / "b.dat.wdh"), Text("t"));
  EXPECT_EQ(CountFiles(root_ / "ziel"), 4u);
}

// A target or a folder named like the side file of another entry, before or
// after it: each file comes back whole, with its own access bits.
TEST_F(BackupTest, SideFilesNeverTakeAnotherEntrysTarget) {
  EXPECT_EQ(RestoreBytes(MakeBackup({{"c.dat.wdh", Text("erst t")},
                                     {"c.dat", Text("dann c")},
                                     {"konten.dat", Text("k")},
                                     {"konten.dat.wdh", Text("danach t")},
                                     {"d.dat", Text("d")},
                                     {"d.dat.wdh\\e.dat", Text("im Ordner")}})),
            1);
  EXPECT_TRUE(sink_.texts.empty());
  const fs::path target = root_ / "ziel";
  EXPECT_EQ(ReadFile(target / "c.dat.wdh"), Text("erst t"));
  EXPECT_EQ(ReadFile(target / "c.dat"), Text("dann c"));
  EXPECT_EQ(ReadFile(target / "konten.dat"), Text("k"));
  EXPECT_EQ(ReadFile(target / "konten.dat.wdh"), Text("danach t"));
  EXPECT_EQ(Mode(target / "konten.dat"), fs::perms(0600));
  EXPECT_EQ(Mode(target / "konten.dat.wdh"), NewFileMode(root_ / "probe"));
  EXPECT_EQ(ReadFile(target / "d.dat"), Text("d"));
  EXPECT_EQ(ReadFile(target / "d.dat.wdh" / "e.dat"), Text("im Ordner"));
  EXPECT_EQ(CountFiles(target), 6u);
}

// A path named both as a file and as a folder, in either order, is refused
// before anything is renamed, and the folder stays as it was.
TEST_F(BackupTest, APathNamedAsFileAndAsFolderIsRefusedBeforeAnyRename) {
  const struct {
    const char* name;
    std::vector<RawEntry> entries;
    std::string clash;
  } cases[] = {
      {"file first", {{"a.dat", Text("neu a")}, {"a.dat\\b.dat", Text("neu b")}, {"c.dat", Text("neu c")}}, "a.dat"},
      {"folder first", {{"x\\a.dat\\b.dat", Text("neu b")}, {"c.dat", Text("neu c")}, {"x\\a.dat", Text("a")}},
       "x/a.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "ziel");
    WriteFile(root_ / "ziel" / "c.dat", Text("alt c"));
    const auto before = Snapshot(root_ / "ziel");
    sink_.texts.clear();
    EXPECT_EQ(RestoreBytes(MakeBackup(c.entries)), 0);
    EXPECT_EQ(sink_.texts, std::vector<std::string>{"Die Sicherung ist beschädigt: Sie nennt " + Target() + "/" +
                                                    c.clash + " als Datei und als Ordner. Es wurde nichts "
                                                    "wiederhergestellt."});
    EXPECT_EQ(Snapshot(root_ / "ziel"), before);
  }
}

// A restore takes away the move journal of each file it replaces: it belongs to
// the old file and would be applied to the restored one. Journals of files the
// backup does not hold stay.
TEST_F(BackupTest, ARestoreRemovesTheMoveJournalsOfTheFilesItReplaces) {
  WriteFile(root_ / "ziel" / "adress.dat", Text("alt"));
  WriteFile(root_ / "ziel" / "adress.dat.umzug", Bytes{1, 0, 0, 0, 4, 0, 0, 0});
  WriteFile(root_ / "ziel" / "kzahlung.dat.umzug", Bytes{1, 0, 0, 0, 4, 0, 0, 0});
  WriteFile(root_ / "ziel" / "brief.txt.umzug", Text("eigene"));
  WriteFile(root_ / "ziel" / "sub" / "b.dat.umzug", Text("eigene b"));
  EXPECT_EQ(RestoreBytes(MakeBackup({{"adress.dat", Text("neu")},
                                     {"kzahlung.dat", Text("neu z")},
                                     {"brief.txt", Text("brief")},
                                     {"sub\\b.dat", Text("b")}})),
            1);
  WriteFile(root_ / "ziel" / "artikel.dat.umzug", Bytes{2, 0, 0, 0, 1, 0, 0, 0});
  EXPECT_EQ(RestoreBytes(MakeBackup({{"adress.dat", Text("neu 2")}})), 1);
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_EQ(Snapshot(root_ / "ziel"), (std::map<std::string, Bytes>{{"adress.dat", Text("neu 2")},
                                                                    {"artikel.dat.umzug", Bytes{2, 0, 0, 0, 1, 0, 0, 0}},
                                                                    {"brief.txt", Text("brief")},
                                                                    {"brief.txt.umzug", Text("eigene")},
                                                                    {"kzahlung.dat", Text("neu z")},
                                                                    {"sub/", {}},
                                                                    {"sub/b.dat", Text("b")},
                                                                    {"sub/b.dat.umzug", Text("eigene b")}}));
}

// A backup leaves out only the program's own working files beside the files
// they belong to: a file of the user whose name merely ends like one is stored
// and comes back with the restore, at the top and in any subfolder.
TEST_F(BackupTest, ABackupLeavesOutOnlyTheProgramsWorkingFiles) {
  const struct {
    const char* name;
    bool stored;
  } cases[] = {
      // beside a record file at the top
      {"adress.dat", true},
      {"adress.dat.zaehler", false},
      {"adress.dat.nummern", false},
      {"adress.dat.nummern.neu", false},
      {"adress.dat.umzug", false},
      {"adress.dat.idx", false},
      {"adress.dat.idx.neu", false},
      {"rechnung.dat.idx", false},     // its record file emptied and removed
      {"einzug.dat.zaehler", false},   // the same
      {"artikel.dat.idx", true},       // artikel.dat has no index side file
      {"a.dat", true},
      {"a.dat.wdh", false},
      {"a.dat.wdh12", false},
      {"a.dat.wdhx", true},
      {"a.wdh.dat", true},
      {"fehlt.dat.wdh", false},        // of a record file that a stopped restore was to bring back
      {"fehlt.txt.wdh", true},         // no file beside that a restore replaces
      {"wiederherstellung.journal", false},
      {"wiederherstellung.liste", false},
      // beside no record file at the top
      {"notiz.txt", true},
      {"notiz.txt.zaehler", true},
      {"notiz.txt.umzug", true},
      {"notiz.txt.nummern.neu", true},
      {"notiz.txt.idx", true},
      {".zaehler", true},
      {"a.idx", true},
      // in a subfolder, beside a file of the same name or not
      {"sub/b.dat", true},
      {"sub/b.dat.zaehler", true},
      {"sub/b.dat.nummern", true},
      {"sub/b.dat.nummern.neu", true},
      {"sub/b.dat.umzug", true},
      {"sub/rechnung.dat.idx", true},
      {"sub/adress.dat.idx.neu", true},
      {"sub/b.dat.wdh", false},
      {"sub/foto.jpg.wdh", true},
      {"sub/tief/c.txt.wdh3", true},
      {"sub/wiederherstellung.journal", true},
      {"sub/wiederherstellung.liste", true},
  };
  std::map<std::string, Bytes> stored;
  for (const auto& c : cases) {
    WriteFile(root_ / "daten" / c.name, Text(c.name));
    if (c.stored) stored[c.name] = Text(c.name);
  }
  stored["sub/"] = {};
  stored["sub/tief/"] = {};
  ASSERT_EQ(CBackup().Create(Data(), BackupPath(), 8), 1);
  ASSERT_EQ(CBackup().Restore(BackupPath(), Target(), nullptr), 1);
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_EQ(Snapshot(root_ / "ziel"), stored);
  EXPECT_EQ(RecoverRestore(Target()), RestoreRecovery::kNothing);  // the next start keeps them too
  EXPECT_EQ(Snapshot(root_ / "ziel"), stored);
}

// A restore takes away the index side file of each file it replaces, one that
// an older backup brought back with it too: it names the state of other data,
// and the restored file may carry the same length and time. Those of files the
// backup does not hold stay.
TEST_F(BackupTest, ARestoreRemovesTheIndexSideFilesOfTheFilesItReplaces) {
  WriteFile(root_ / "ziel" / "adress.dat", Text("alt"));
  WriteFile(root_ / "ziel" / "adress.dat.idx", Text("alt idx"));
  WriteFile(root_ / "ziel" / "rechnung.dat", Text("alt r"));
  WriteFile(root_ / "ziel" / "rechnung.dat.idx", Text("alt r idx"));
  WriteFile(root_ / "ziel" / "sub" / "adress.dat.idx", Text("eigene"));
  EXPECT_EQ(RestoreBytes(MakeBackup({{"adress.dat", Text("neu")},
                                     {"adress.dat.idx", Text("alte Sicherung")},
                                     {"artikel.dat", Text("neu a")},
                                     {"artikel.dat.idx", Text("eigene a")},
                                     {"sub\\adress.dat", Text("eigene d")}})),
            1);
  EXPECT_TRUE(sink_.texts.empty());
  EXPECT_EQ(Snapshot(root_ / "ziel"), (std::map<std::string, Bytes>{{"adress.dat", Text("neu")},
                                                                    {"artikel.dat", Text("neu a")},
                                                                    {"artikel.dat.idx", Text("eigene a")},
                                                                    {"rechnung.dat", Text("alt r")},
                                                                    {"rechnung.dat.idx", Text("alt r idx")},
                                                                    {"sub/", {}},
                                                                    {"sub/adress.dat", Text("eigene d")},
                                                                    {"sub/adress.dat.idx", Text("eigene")}}));
}

// The next start removes the side files of a restore stopped before its journal
// was written, in every folder: those its list names (a new file's too) and
// those beside the file they were to replace. It leaves everything else, a file
// of the user named like a side file included. While another copy holds the
// folder, it is restoring there: nothing is touched, and a second restore into
// that folder is refused.
TEST_F(BackupTest, TheNextStartRemovesSideFilesNoJournalNames) {
  const fs::path target = root_ / "ziel";
  WriteFile(target / "a.dat", Text("alt a"));
  WriteFile(target / "sub" / "b.dat", Text("alt b"));
  WriteFile(target / "sub" / "foto.jpg.wdh", Text("eigene"));
  const auto before = Snapshot(target);
  WriteFile(target / "a.dat.wdh", Text("halb"));
  WriteFile(target / "sub" / "b.dat.wdh2", Text("halb"));
  {
    CRestoreSideList list;
    list.Begin(Target() + "/");
    list.Add(Target() + "/neu.txt.wdh");
    WriteFile(target / "neu.txt.wdh", Text("halb"));
  }
  const auto with_sides = Snapshot(target);

  plat::FolderLock other;
  ASSERT_TRUE(other.TryLock(Target()));
  EXPECT_EQ(RecoverRestore(Target()), RestoreRecovery::kNothing);
  EXPECT_EQ(Snapshot(target), with_sides);
  EXPECT_EQ(RestoreBytes(MakeBackup({{"a.dat", Text("neu a")}})), 0);
  EXPECT_EQ(sink_.texts, std::vector<std::string>{"Wiederherstellen abgebrochen: In den Ordner " + Target() +
                                                  "/ stellt gerade eine andere Kopie des Programms Daten wieder "
                                                  "her."});
  other.Unlock();

  EXPECT_EQ(RecoverRestore(Target()), RestoreRecovery::kNothing);
  EXPECT_EQ(Snapshot(target), before);
}

// A backup that is a FIFO, a device or a folder is refused with its file error;
// a sparse file of 3 GB fails its header check at once, and one behind a good
// header its first entry's: nothing is read on, the target stays as it was.
TEST_F(BackupTest, ABackupThatIsNoRegularFileOrHugeIsRefusedAtOnce) {
  WriteFile(root_ / "ziel" / "a.dat", Text("alt"));
  const auto before = Snapshot(root_ / "ziel");
  std::vector<testsupport::OddFile> cases = testsupport::OddFiles();
  cases.push_back({"3 GB behind a header",
                   [](const std::string& p) {
                     WriteFile(p, MakeBackup({}));
                     return testsupport::MakeSparseFile(p, std::uintmax_t{3} << 30);
                   },
                   true});
  const std::string bad_name = "Der folgende Fehler ist aufgetreten:\nUngültiger Dateiname\n" + BackupPath();
  for (const testsupport::OddFile& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(BackupPath()));
    const bool header = c.what == std::string("3 GB behind a header");
    sink_.texts.clear();
    EXPECT_EQ(CBackup().Restore(BackupPath(), Target(), nullptr), 0);
    std::int32_t version = 0;
    CDatum date;
    EXPECT_EQ(CBackup().ReadInfo(BackupPath(), &version, &date), header ? 1 : 0);
    const std::string refused = c.too_large ? "Backup-Head falsch" : bad_name;
    const std::vector<std::string> expected = header ? std::vector<std::string>{"Falsche Backupversion"}
                                                     : std::vector<std::string>{refused, refused};
    EXPECT_EQ(sink_.texts, expected);
    EXPECT_EQ(Snapshot(root_ / "ziel"), before);
    testsupport::RemoveOddFile(BackupPath());
  }
}

// A restore journal that is a FIFO, a device or huge is none of a restore's: the
// next start takes it away without waiting or reading it, and touches nothing
// else; a folder of that name is left alone.
TEST_F(BackupTest, TheNextStartRemovesAJournalThatIsNoRegularFileOrHuge) {
  const fs::path target = root_ / "ziel";
  WriteFile(target / "a.dat", Text("alt a"));
  WriteFile(target / "a.dat.wdh", Text("halb"));
  const std::string journal = (target / kRestoreJournalName).string();
  for (const testsupport::OddFile& c : testsupport::OddFiles()) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(journal));
    const bool folder = fs::is_directory(fs::symlink_status(journal));
    EXPECT_EQ(RecoverRestore(Target()), RestoreRecovery::kNothing);
    EXPECT_EQ(fs::exists(fs::symlink_status(journal)), folder);
    EXPECT_EQ(ReadFile(target / "a.dat"), Text("alt a"));
    EXPECT_FALSE(fs::exists(target / "a.dat.wdh"));
    testsupport::RemoveOddFile(journal);
    WriteFile(target / "a.dat.wdh", Text("halb"));
  }
}

}  // namespace
