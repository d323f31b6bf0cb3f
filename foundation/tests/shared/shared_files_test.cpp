// Every kind of file that the suite makes or rewrites in a folder that the
// machine's users share, on a disk that keeps no access lists and under an open
// and the narrowest creating mask: each is read and write for its owner and the
// folder's group and nothing for others, from its first write on (temporary
// files too, watched at every write), also where an earlier release left it
// for its owner alone; and another member of the group reads and writes them.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/backup.h"
#include "core/dtaus_datei.h"
#include "core/dtaus_posten.h"
#include "core/ini_settings.h"
#include "core/restore_journal.h"
#include "core/side_file.h"
#include "core/whole_file.h"
#include "platform/clock.h"
#include "platform/private_log.h"
#include "platform/shared_folder.h"
#include "platform/write_points.h"
#include "test_store.h"
#include "testsupport/faults.h"
#include "testsupport/file_clock.h"
#include "testsupport/recording_sink.h"

namespace fs = std::filesystem;

namespace {

// One kind of file: what an earlier release left in the folder for its owner
// alone (name and bytes), the files that must be seen while act makes or
// rewrites them, and act itself.
struct Kind {
  const char* name;
  std::vector<std::pair<std::string, std::string>> left;
  std::vector<std::string> made;
  std::function<bool(const std::string& folder)> act;
};

// Notes every file of the folder whose access breaks the rule, at every write
// point while it is armed and once more at the end; the files an earlier
// release left count only at the end, when they must have been rewritten.
class Watch {
 public:
  Watch(std::string folder, std::set<std::string> left) : folder_(std::move(folder)), left_(std::move(left)) {
    plat::CallAtWritePoint(1, &AtWritePoint, this);
  }
  ~Watch() { plat::CallAtWritePoint(0, nullptr, nullptr); }
  void End() {
    plat::CallAtWritePoint(0, nullptr, nullptr);
    left_.clear();
    Look();
  }
  std::set<std::string> seen, wrong;

 private:
  static void AtWritePoint(void* context) {
    auto* watch = static_cast<Watch*>(context);
    watch->Look();
    plat::CallAtWritePoint(1, &AtWritePoint, watch);
  }
  void Look() {
    const struct group* users = ::getgrnam("users");
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      struct stat st {};
      if (left_.count(name) || ::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      seen.insert(name);
      if ((st.st_mode & 07777) == 0660 && users && st.st_gid == users->gr_gid) continue;
      char access[40];
      std::snprintf(access, sizeof access, " %04o group %u", static_cast<unsigned>(st.st_mode & 07777),
                    static_cast<unsigned>(st.st_gid));
      wrong.insert(name + access);
    }
  }
  std::string folder_;
  std::set<std::string> left_;
};

class SettingsIn : public CIniSettings {
 public:
  explicit SettingsIn(std::string folder) : folder_(std::move(folder)) {}
  std::string GetFilePath() const override { return folder_ + "/data.ini"; }

 private:
  std::string folder_;
};

bool AddItems(CDatenDatei& store, int n) {
  for (int i = 0; i < n; ++i) {
    Item it(&store);
    it.SetName("Posten " + std::to_string(i));
    if (it.Append() != 1) return false;
  }
  return true;
}

// A backup of three files, saved outside the shared folder.
std::string BackupOfThreeFiles(const std::string& root) {
  const std::string from = root + "/quelle";
  fs::create_directory(from);
  for (const char* name : {"kunden.dat", "konten.dat", "neu.dat"}) std::ofstream(from + "/" + name) << name;
  const std::string backup = root + "/sicherung.bkp";
  return CBackup().Create(from, backup, 8) == 1 ? backup : "";
}

std::vector<Kind> Kinds(const std::string& backup) {
  const std::string wdh = kRestoreSideSuffix;
  return {
      {"record file (as the bank files) and its count file", {}, {"adress.dat", "adress.dat.zaehler"},
       [](const std::string& f) {
         ItemStore store(f, "adress.dat");
         return AddItems(store, 2);
       }},
      {"record and count file written in place", {{"adress.dat", ""}, {"adress.dat.zaehler", ""}},
       {"adress.dat", "adress.dat.zaehler"},
       [](const std::string& f) {
         ItemStore store(f, "adress.dat");
         return AddItems(store, 1);
       }},
      {"account store, private elsewhere", {}, {"konten.dat", "konten.dat.zaehler"},
       [](const std::string& f) {
         ItemStore store(f, "konten.dat");
         store.SetPrivate(1);
         return AddItems(store, 1);
       }},
      {"move journal of a compaction", {}, {"items.dat", "items.dat.zaehler", "items.dat.umzug"},
       [](const std::string& f) {
         ItemStore store(f);
         Item first(&store);
         if (!AddItems(store, 3) || first.Load(0) != 1 || first.Delete(-1) != 1) return false;
         return Item(&store).Reorganize() == 1;
       }},
      {"side file of a record file", {}, {"items.dat.tst.neu", "items.dat.tst"},
       [](const std::string& f) {
         testsupport::FileClock clock;
         ItemStore store(f);
         CDatenDatei::FileState state;
         if (!AddItems(store, 1)) return false;
         clock.LetTimePass();
         const unsigned char bytes[] = {1, 2, 3};
         return store.ReadState(&state) &&
                CSideFile::Write(f + "/items.dat.tst", "TST1", store, state, {CSideFile::Section(bytes)});
       }},
      {"settings file, new", {}, {"data.ini.tmp", "data.ini"},
       [](const std::string& f) { return SettingsIn(f).WriteString("waehrung", "EUR") == 1; }},
      {"settings file rewritten", {{"data.ini", "[GLOBAL]\r\nwaehrung=DM\r\n"}}, {"data.ini.tmp", "data.ini"},
       [](const std::string& f) { return SettingsIn(f).WriteString("waehrung", "EUR") == 1; }},
      {"backup and its temporary file", {{"rechnung.bkp", "alt"}}, {"rechnung.bkp.tmp", "rechnung.bkp"},
       [](const std::string& f) { return CBackup().Create(f, f + "/rechnung.bkp", 8) == 1; }},
      {"restored files, their side files, list and journal", {{"kunden.dat", "alt"}, {"konten.dat", "alt"}},
       {"kunden.dat", "konten.dat", "neu.dat", "kunden.dat" + wdh, "konten.dat" + wdh, "neu.dat" + wdh,
        kRestoreListName, kRestoreJournalName},
       [backup](const std::string& f) { return CBackup().Restore(backup, f, nullptr) == 1; }},
      {"text list written whole", {{"texte.txt", "alt\r\n"}}, {"texte.txt.tmp", "texte.txt"},
       [](const std::string& f) { return WriteFileWhole(f + "/texte.txt", "eins\r\nzwei\r\n"); }},
      {"DTAUS file", {}, {"DTAUS0.TXT.tmp", "DTAUS0.TXT"},
       [](const std::string& f) {
         CDtausDatei file;
         file.Konto.SetBlz("37040044");
         file.Konto.SetKto("532013000");
         file.Konto.Inhaber = "Musterfirma GmbH";
         CDtausPosten p;
         p.Konto.SetBlz("10020030");
         p.Konto.SetKto("2");
         p.Konto.Inhaber = "Meier";
         p.Betrag = 12.34;
         p.Text = "Rechnung 1001";
         return file.AddPosten(p) == 1 && file.Write(f + "/DTAUS0.TXT") == 1;
       }},
      {"protocol, new and appended to", {{"alt.txt", "eins\r\n"}}, {"protokoll.txt", "alt.txt"},
       [](const std::string& f) {
         return plat::AppendToSharedFile(f + "/protokoll.txt", "eins\r\n") &&
                plat::AppendToSharedFile(f + "/alt.txt", "zwei\r\n") &&
                plat::AppendToPrivateFile(f + "/protokoll.txt", "zwei\r\n");
       }},
  };
}

// Opens every file below the folders for reading and writing, reads it whole
// and writes its first byte back; the files that fail.
std::string ReadAndWriteAll(const std::vector<std::string>& folders) {
  std::string failed;
  for (const std::string& folder : folders) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      try {
        plat::File file;
        file.Open(entry.path().string(), plat::File::Access::ReadWrite);
        std::string bytes(static_cast<std::size_t>(file.Length()), '\0');
        file.Read(bytes.data(), bytes.size());
        file.Seek(0);
        file.Write(bytes.data(), bytes.empty() ? 0 : 1);
      } catch (const plat::FileException& e) {
        failed += e.path() + "\n";
      }
    }
  }
  return failed;
}

class SharedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const plat::LocalTime fixed{2026, 3, 14, 10, 0, 0, 0};
    plat::SetFixedTime(&fixed);
    fs::permissions(dir_.path(), fs::perms(0755));  // every member may pass through to the folders
    mask_ = ::umask(022);
  }
  void TearDown() override {
    ::umask(mask_);
    plat::SetFixedTime(nullptr);
  }
  // A new folder shared with the machine's users, without the default access
  // list, as on a disk that keeps none.
  bool SharedFolder(const std::string& path) {
    fs::create_directory(path);
    if (!plat::ShareFolderWithUsers(path)) return false;
    ::removexattr(path.c_str(), "system.posix_acl_default");
    return ::getxattr(path.c_str(), "system.posix_acl_default", nullptr, 0) <= 0;
  }
  // A file an earlier release made before the folder was shared, for its owner alone.
  static void LeaveOwnersFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), ::getgid()), 0);
  }

  testsupport::TempDir dir_;
  testsupport::RecordingSink sink_;
  mode_t mask_ = 022;
};

TEST_F(SharedFilesTest, EveryKindIsTheGroupsUnderEveryMaskWithoutAccessListsAndAnotherMemberWritesIt) {
  const std::string backup = BackupOfThreeFiles(dir_.path());
  ASSERT_FALSE(backup.empty());
  std::vector<std::string> folders;
  for (const mode_t mask : {mode_t{077}, mode_t{022}}) {
    for (const Kind& kind : Kinds(backup)) {
      SCOPED_TRACE(std::string(kind.name) + (mask == 077 ? ", umask 077" : ", umask 022"));
      const std::string folder = dir_ / ("daten" + std::to_string(folders.size()));
      if (!SharedFolder(folder)) GTEST_SKIP() << "die Gruppe \"users\" ist hier nicht ohne Zugriffsliste zu vergeben";
      folders.push_back(folder);
      std::set<std::string> left;
      for (const auto& [name, bytes] : kind.left) {
        LeaveOwnersFile(folder + "/" + name, bytes);
        left.insert(name);
      }
      ::umask(mask);
      Watch watch(folder, left);
      EXPECT_TRUE(kind.act(folder));
      watch.End();
      ::umask(022);
      EXPECT_EQ(testsupport::Joined({watch.wrong.begin(), watch.wrong.end()}), "");
      for (const std::string& name : kind.made) EXPECT_TRUE(watch.seen.count(name)) << name << " never seen";
    }
  }
  EXPECT_EQ(testsupport::Joined(sink_.texts), "");

  if (::geteuid() != 0) GTEST_SKIP() << "ein zweites Mitglied der Gruppe braucht root";
  const std::string report = testsupport::InChild([&] {
    const struct group* users = ::getgrnam("users");
    const gid_t groups[] = {users ? users->gr_gid : 0};
    if (!users || ::setgroups(1, groups) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
      return std::string("no second member");
    return ReadAndWriteAll(folders);
  });
  EXPECT_EQ(report, "");
}

}  // namespace
