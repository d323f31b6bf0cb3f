// The users' shared folder: its group and mode, and the access of what is made
// inside by the private and the shared append and the settings file, whatever
// the creating mask.
#include "platform/shared_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <filesystem>

#include "platform/ini.h"
#include "platform/private_log.h"
#include "testsupport/temp_dir.h"

namespace {

unsigned Mode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

TEST(SharedFolder, IsTheGroupsAloneAndWhatIsMadeInsideToo) {
  testsupport::TempDir dir;
  const std::string folder = dir / "daten";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  EXPECT_FALSE(plat::IsSharedWithUsers(folder));
  if (!plat::ShareFolderWithUsers(folder)) GTEST_SKIP() << "die Gruppe \"users\" ist hier nicht zu vergeben";
  EXPECT_EQ(Mode(folder), 02770u);
  EXPECT_EQ(plat::FolderGroup(folder), "users");
  EXPECT_TRUE(plat::IsSharedWithUsers(folder));
  if (::getxattr(folder.c_str(), "system.posix_acl_default", nullptr, 0) <= 0)
    GTEST_SKIP() << "das Dateisystem führt hier keine Zugriffslisten";

  const mode_t old_mask = ::umask(0);
  const struct {
    mode_t mask;
    bool shared;
    unsigned mode;
  } cases[] = {
      {0, true, 0660},      // others get nothing, even with an open mask
      {077, true, 0660},    // the group gets its access, even with the narrowest mask
      {0, false, 0600},     // a private file stays its owner's
      {077, false, 0600},
  };
  int n = 0;
  for (const auto& c : cases) {
    ::umask(c.mask);
    const std::string file = folder + "/protokoll" + std::to_string(n++) + ".txt";
    EXPECT_TRUE(c.shared ? plat::AppendToSharedFile(file, "eins\r\n") : plat::AppendToPrivateFile(file, "eins\r\n"));
    EXPECT_EQ(Mode(file), c.mode) << file;
  }
  // A settings file is the group's as well.
  ::umask(022);
  ASSERT_TRUE(plat::WriteProfileString(folder + "/data.ini", "GLOBAL", "waehrung", "EUR"));
  EXPECT_EQ(Mode(folder + "/data.ini"), 0660u);
  ::umask(old_mask);
  // Appending keeps the access a shared file has.
  ASSERT_EQ(::chmod((folder + "/protokoll0.txt").c_str(), 0640), 0);
  EXPECT_TRUE(plat::AppendToSharedFile(folder + "/protokoll0.txt", "zwei\r\n"));
  EXPECT_EQ(Mode(folder + "/protokoll0.txt"), 0640u);
}

}  // namespace
