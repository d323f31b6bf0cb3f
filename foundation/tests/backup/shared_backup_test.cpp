// A backup saved into a folder that the machine's users share (a machine
// installation's data folder): the backup and its temporary file take the
// folder's access, so that every member's next backup of the folder reads them
// and his restore opens them.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/backup.h"
#include "core/progress.h"
#include "platform/clock.h"
#include "platform/shared_folder.h"
#include "testsupport/faults.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"

namespace fs = std::filesystem;

namespace {

unsigned Mode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

// Notes the access bits of one file whenever the progress bar moves, that is
// while the backup is being written.
class ModeWatch : public IProgressTarget {
 public:
  explicit ModeWatch(std::string path) : path_(std::move(path)) { SetProgressTarget(this); }
  ~ModeWatch() override { SetProgressTarget(nullptr); }
  void CreateControl(bool) override {}
  void SetPosition(int) override { modes.push_back(Mode(path_)); }
  void DestroyControl() override {}
  std::vector<unsigned> modes;

 private:
  std::string path_;
};

// Turns this forked child into another member of the group "users".
bool BecomeAnotherMember() {
  const struct group* users = ::getgrnam("users");
  if (!users) return false;
  const gid_t groups[] = {users->gr_gid};
  return ::setgroups(1, groups) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

class SharedBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const plat::LocalTime fixed{2026, 3, 14, 10, 0, 0, 0};
    plat::SetFixedTime(&fixed);
    fs::permissions(dir_.path(), fs::perms(0755));  // every member may pass through to the data folder
    ASSERT_TRUE(fs::create_directory(data_));
    std::ofstream(data_ + "/kunden.dat", std::ios::binary) << std::string(40000, 'k');
    if (!plat::ShareFolderWithUsers(data_)) GTEST_SKIP() << "die Gruppe \"users\" ist hier nicht zu vergeben";
    mask_ = ::umask(077);
  }
  void TearDown() override {
    ::umask(mask_);
    plat::SetFixedTime(nullptr);
  }

  testsupport::TempDir dir_;
  const std::string data_ = dir_ / "daten";
  const std::string backup_ = data_ + "/rechnung.bkp";
  testsupport::RecordingSink sink_;
  mode_t mask_ = 022;
};

// Written over an older backup or as a new one, with an open or the narrowest
// creating mask, the backup is the group's from its first byte on, and no one
// else's.
TEST_F(SharedBackupTest, TheBackupAndItsTemporaryFileAreTheGroupsUnderEveryMask) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
    SCOPED_TRACE(mask);
    ::umask(mask);
    ModeWatch watch(backup_ + ".tmp");
    ASSERT_EQ(CBackup().Create(data_, backup_, 8), 1);
    EXPECT_EQ(watch.modes, std::vector<unsigned>(watch.modes.size(), 0660u));
    EXPECT_FALSE(watch.modes.empty());
    EXPECT_EQ(Mode(backup_), 0660u);
    EXPECT_EQ(plat::FolderGroup(backup_), "users");
  }
  EXPECT_TRUE(sink_.texts.empty()) << testsupport::Joined(sink_.texts);
}

// One member saves into the data folder; another then backs the folder up,
// with his backup in the data folder too, and reads the first one's backup.
TEST_F(SharedBackupTest, AnotherMemberBacksUpTheFolderAndOpensTheFirstMembersBackup) {
  if (::geteuid() != 0) GTEST_SKIP() << "ein zweites Mitglied der Gruppe braucht root";
  ASSERT_EQ(CBackup().Create(data_, backup_, 8), 1);
  const std::string report = testsupport::InChild([&] {
    if (!BecomeAnotherMember()) return std::string("no second member");
    std::int32_t version = 0;
    CDatum date;
    const int saved = CBackup().Create(data_, data_ + "/zweite.bkp", 8);
    const int read = CBackup().ReadInfo(backup_, &version, &date);
    return std::to_string(saved) + std::to_string(read) + "|" + testsupport::Joined(sink_.texts);
  });
  EXPECT_EQ(report, "11|");
}

}  // namespace
