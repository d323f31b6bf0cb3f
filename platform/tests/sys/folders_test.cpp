// Folders: listing, creating paths, the executable's folder and special folders.
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/file.h"
#include "testsupport/odd_files.h"
#include "testsupport/temp_dir.h"

namespace {

TEST(Folders, ListsSortedFilesAndFoldersAndCreatesPaths) {
  testsupport::TempDir dir;
  ASSERT_TRUE(plat::CreatePath(dir / "b/c/d"));
  EXPECT_TRUE(plat::CreatePath(dir / "b/c/d"));  // exists already
  EXPECT_TRUE(plat::DirectoryExists(dir / "b/c/d"));
  std::ofstream(dir / "a.txt") << "x";
  std::ofstream(dir / "C.dat") << "x";
  // a.txt is a regular file, so no folder can be made below it.
  EXPECT_FALSE(plat::CreatePath(dir / "a.txt/sub"));
  std::vector<plat::DirEntry> entries = plat::ListDir(dir.path());
  ASSERT_EQ(entries.size(), 3u);
  // The order is by byte value with files and folders mixed: "C" (0x43) comes before "a" (0x61),
  // and "b" is last by its name, not for being a folder.
  EXPECT_EQ(entries[0].name, "C.dat");
  EXPECT_FALSE(entries[0].is_dir);
  EXPECT_EQ(entries[1].name, "a.txt");
  EXPECT_EQ(entries[2].name, "b");
  EXPECT_TRUE(entries[2].is_dir);
  EXPECT_TRUE(plat::ListDir(dir / "fehlt").empty());

  // A private folder: only the last level gets the mode, an existing one keeps its own.
  namespace fs = std::filesystem;
  // The slash at the end adds no level: q is still the last one and gets 0700.
  ASSERT_TRUE(plat::CreatePath(dir / "p/q/", 0700));
  EXPECT_EQ(fs::status(dir / "p").permissions(), fs::perms(0755));
  EXPECT_EQ(fs::status(dir / "p/q").permissions(), fs::perms(0700));
  EXPECT_TRUE(plat::CreatePath(dir / "b/c", 0700));
  EXPECT_EQ(fs::status(dir / "b/c").permissions(), fs::perms(0755));
}

TEST(Folders, CurrentAndExecutableFolder) {
  testsupport::TempDir dir;
  const std::string before = plat::CurrentDir();
  ASSERT_TRUE(plat::SetCurrentDir(dir.path()));
  // Compares the folders themselves, not their spelling, so a temporary path that leads through a
  // link passes too.
  EXPECT_TRUE(std::filesystem::equivalent(plat::CurrentDir(), dir.path()));
  // Goes back before the temporary folder is removed, or the process would stand in a folder that
  // is gone.
  ASSERT_TRUE(plat::SetCurrentDir(before));
  const std::string exe = plat::ExecutableDir();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe.back(), '/');
  // The slash at the end lets a file name be appended directly. The test program must keep the
  // name platform_sys_tests for this to hold.
  EXPECT_TRUE(plat::FileExists(exe + "platform_sys_tests"));
}

TEST(Folders, SpecialFoldersFollowTheXdgRules) {
  testsupport::TempDir home;
  // getenv may return null, from which no string can be built. The copy is needed because setenv
  // can invalidate the returned pointer.
  const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", home.path().c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::Config), home / ".config");
  // The relative XDG_DATA_HOME set above doesn't count, so the default below HOME applies.
  EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::Data), home / ".local/share");
  EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::ApplicationsMenu), home / ".local/share/applications");
  EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::Desktop), home / "Desktop");
  EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::Documents), home / "Documents");

  ::setenv("XDG_CONFIG_HOME", (home / "cfg").c_str(), 1);
  ASSERT_TRUE(plat::CreatePath(home / "cfg"));
  // The unnamed stream is closed at the end of the statement, so the list is on disk before the
  // next lookup.
  std::ofstream(home / "cfg/user-dirs.dirs")
      << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::Autostart), home / "cfg/autostart");
  EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::Desktop), home / "Schreibtisch");
  EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::Documents), home / "Dokumente");
  // Another program's list that is no regular file is passed over, never waited for.
  for (const testsupport::OddFile& c : testsupport::OddFiles()) {
    SCOPED_TRACE(c.what);
    // In the first round this removes the regular list written above. The makers need the name to
    // be free.
    std::filesystem::remove(home / "cfg/user-dirs.dirs");
    ASSERT_TRUE(c.make(home / "cfg/user-dirs.dirs"));
    // Without a readable list the answer is the default Desktop again, not Schreibtisch.
    EXPECT_EQ(plat::GetSpecialFolder(plat::SpecialFolder::Desktop), home / "Desktop");
    testsupport::RemoveOddFile(home / "cfg/user-dirs.dirs");
  }
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
