// Backup and restore under faults: a disk that fills up during a restore, and a
// folder the backup may not read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/backup.h"
#include "testsupport/faults.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// A restore is all or nothing: a.dat was written beside its target before the
// disk filled at b.dat, and is taken away again with b.dat's side file.
TEST(BackupFaults, ARestoreThatFillsTheDiskLeavesTheFolderAsItWas) {
  testsupport::RecordingSink sink;
  testsupport::TempDir dir;
  const fs::path data = dir.path() + "/daten", target = dir.path() + "/ziel";
  const std::string backup = dir.File("rechnung.bkp");
  const std::string big(60000, 'b');
  WriteText(data / "a.dat", "neu a");
  WriteText(data / "b.dat", big);
  ASSERT_EQ(CBackup().Create(data.string(), backup, 8), 1);
  WriteText(target / "a.dat", "alt a");
  WriteText(target / "b.dat", "alt b");

  const std::string report = testsupport::InChild([&] {
    testsupport::LimitFileSize(20000);  // room for a.dat, not for b.dat
    const int ok = CBackup().Restore(backup, target.string(), nullptr);
    return std::to_string(ok) + "|" + testsupport::Joined(sink.texts);
  });
  EXPECT_EQ(report, "0|Der folgende Fehler ist aufgetreten:\nFestplatte voll\n" + (target / "b.dat").string());
  EXPECT_EQ(ReadText(target / "a.dat"), "alt a");
  EXPECT_EQ(ReadText(target / "b.dat"), "alt b");
  EXPECT_FALSE(fs::exists(target / "a.dat.wdh"));
  EXPECT_FALSE(fs::exists(target / "b.dat.wdh"));
}

TEST(BackupFaults, AnUnreadableFolderFailsTheBackup) {
  testsupport::RecordingSink sink;
  testsupport::TempDir dir;
  const fs::path data = dir.path() + "/daten";
  WriteText(data / "a.dat", "abc");
  WriteText(data / "privat" / "b.dat", "def");
  ::chmod((data / "privat").c_str(), 0);
  const std::string backup = dir.File("rechnung.bkp");

  const std::string report = testsupport::InChild([&] {
    if (!testsupport::ObeyFilePermissions()) return std::string("no capabilities");
    const int ok = CBackup().Create(data.string(), backup, 8);
    return std::to_string(ok) + "|" + testsupport::Joined(sink.texts);
  });
  ::chmod((data / "privat").c_str(), 0755);
  EXPECT_EQ(report, "0|Der folgende Fehler ist aufgetreten:\nZugriff verweigert\n" + (data / "privat").string() + "/");
  EXPECT_FALSE(fs::exists(backup));
}
