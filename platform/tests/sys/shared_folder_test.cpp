// The users' shared folder: its group and mode, and the rule for what the
// layer's creating calls make or rewrite inside (owner and group read and
// write, others nothing, the folder's group), whatever the creating mask and
// without the folder's default access list; another member's file that the
// rule cannot change is opened as it is.
#include "platform/shared_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/file.h"
#include "platform/ini.h"
#include "platform/private_log.h"
#include "platform/shared_counters.h"
#include "testsupport/faults.h"
#include "testsupport/temp_dir.h"

namespace {

unsigned Mode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

bool OpenWith(const std::string& path, plat::File::Create create) {
  plat::File file;
  return file.TryOpen(path, plat::File::Access::ReadWrite, create);
}

class SharedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::create_directory(folder_));
    EXPECT_FALSE(plat::IsSharedWithUsers(folder_));
    if (!plat::ShareFolderWithUsers(folder_)) GTEST_SKIP() << "die Gruppe \"users\" ist hier nicht zu vergeben";
    // As on a file system that keeps no access lists.
    ::removexattr(folder_.c_str(), "system.posix_acl_default");
    ASSERT_LE(::getxattr(folder_.c_str(), "system.posix_acl_default", nullptr, 0), 0);
    mask_ = ::umask(022);
  }
  void TearDown() override { ::umask(mask_); }

  testsupport::TempDir dir_;
  const std::string folder_ = dir_ / "daten";
  mode_t mask_ = 022;
};

TEST_F(SharedFolder, WhatTheLayerMakesOrRewritesInsideIsTheGroupsAlone) {
  EXPECT_EQ(Mode(folder_), 02770u);
  EXPECT_EQ(plat::FolderGroup(folder_), "users");
  EXPECT_TRUE(plat::IsSharedWithUsers(folder_));

  const struct {
    const char* name;
    bool left_before;  // an earlier release left the file for its owner alone
    std::function<bool(const std::string& path)> make;
  } cases[] = {
      {"Keep", false, [](const std::string& p) { return OpenWith(p, plat::File::Create::Keep); }},
      {"KeepPrivate", false, [](const std::string& p) { return OpenWith(p, plat::File::Create::KeepPrivate); }},
      {"Truncate", false, [](const std::string& p) { return OpenWith(p, plat::File::Create::Truncate); }},
      {"New", false, [](const std::string& p) { return OpenWith(p, plat::File::Create::New); }},
      {"Keep of an owner's file", true, [](const std::string& p) { return OpenWith(p, plat::File::Create::Keep); }},
      {"SetMode 0600", false,
       [](const std::string& p) {
         plat::File file;
         if (!file.TryOpen(p, plat::File::Access::ReadWrite, plat::File::Create::Keep)) return false;
         file.SetMode(0600);
         return true;
       }},
      {"count file", false, [](const std::string& p) { return plat::SharedCounters().Open(p, 2, true, 0600); }},
      {"count file an earlier release made", true,
       [](const std::string& p) { return plat::SharedCounters().Open(p, 2, true, 0600); }},
      {"settings file", false,
       [](const std::string& p) { return plat::WriteProfileString(p, "GLOBAL", "waehrung", "EUR"); }},
      {"settings file rewritten", true,
       [](const std::string& p) { return plat::WriteProfileString(p, "GLOBAL", "waehrung", "EUR"); }},
      {"private append", false, [](const std::string& p) { return plat::AppendToPrivateFile(p, "eins\r\n"); }},
      {"shared append", false, [](const std::string& p) { return plat::AppendToSharedFile(p, "eins\r\n"); }},
      {"shared append to an owner's file", true,
       [](const std::string& p) { return plat::AppendToSharedFile(p, "zwei\r\n"); }},
  };
  const struct group* users = ::getgrnam("users");
  ASSERT_NE(users, nullptr);
  int n = 0;
  for (const mode_t mask : {mode_t{0}, mode_t{077}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mask ? ", umask 077" : ", umask 0"));
      const std::string path = folder_ + "/datei" + std::to_string(n++);
      if (c.left_before) {
        std::ofstream(path) << "[GLOBAL]\r\n";
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), ::getgid()), 0);
      }
      ::umask(mask);
      EXPECT_TRUE(c.make(path));
      ::umask(022);
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0660u);
      EXPECT_EQ(st.st_gid, users->gr_gid);
    }
  }
}

// Another member opens, writes and appends to a file of the administrator's
// that the rule would narrow: he may not change its access, and is not kept
// from his work by that.
TEST_F(SharedFolder, AnotherMembersFileThatTheRuleCannotChangeIsOpenedAsItIs) {
  if (::geteuid() != 0) GTEST_SKIP() << "ein zweites Mitglied der Gruppe braucht root";
  std::filesystem::permissions(dir_.path(), std::filesystem::perms(0755));
  const std::string path = folder_ + "/protokoll.txt";
  std::ofstream(path) << "eins\r\n";
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  const std::string report = testsupport::InChild([&] {
    const struct group* users = ::getgrnam("users");
    const gid_t groups[] = {users ? users->gr_gid : 0};
    if (!users || ::setgroups(1, groups) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
      return std::string("no second member");
    plat::File file;
    const bool opened = file.TryOpen(path, plat::File::Access::ReadWrite, plat::File::Create::Keep);
    file.Close();
    return std::string(opened ? "opened" : "refused") + (plat::AppendToSharedFile(path, "zwei\r\n") ? " appended" : "");
  });
  EXPECT_EQ(report, "opened appended");
  EXPECT_EQ(Mode(path), 0666u);
}

}  // namespace
