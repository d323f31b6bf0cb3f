// Shared counters: adds of two processes meet in one file, a missing file is made
// with the access bits asked for, an empty one made whole, and every other file
// (wrong length, a folder, one the process may not write) is left unmapped and
// untouched.
#include "platform/shared_counters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class SharedCountersTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  std::string path = dir / "daten.dat.zaehler";
};

TEST_F(SharedCountersTest, AddsOfTwoProcessesMeet) {
  plat::SharedCounters counters;
  ASSERT_TRUE(counters.Map(path, 2, true, 0644));
  constexpr int kAdds = 20000;
  const pid_t child = ::fork();
  if (child == 0) {
    plat::SharedCounters own;
    if (!own.Map(path, 2, false, 0)) ::_exit(2);
    for (int i = 0; i < kAdds; ++i) own.Add(0, 1);
    own.Store(1, 7);
    ::_exit(0);
  }
  for (int i = 0; i < kAdds; ++i) counters.Add(0, 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(counters.Load(0), 2u * kAdds);
  EXPECT_EQ(counters.Load(1), 7u);
  EXPECT_EQ(counters.Add(1, 3), 7u);
  EXPECT_EQ(counters.Load(1), 10u);
}

// The access bits are the caller's, whatever the creation mask; a file whose
// maker ended before it had its length is made whole by the next one.
TEST_F(SharedCountersTest, MissingFilesAreMadeAndEmptyOnesMadeWhole) {
  const mode_t saved = ::umask(077);
  plat::SharedCounters counters;
  EXPECT_FALSE(counters.Map(path, 2, false, 0664));
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(counters.Map(path, 2, true, 0664));
  EXPECT_EQ(fs::file_size(path), 16u);
  EXPECT_EQ(static_cast<int>(fs::status(path).permissions()), 0664);
  EXPECT_EQ(counters.Load(0) + counters.Load(1), 0u);
  counters.Unmap();
  fs::resize_file(path, 0);
  ASSERT_TRUE(counters.Map(path, 2, false, 0664));
  EXPECT_EQ(fs::file_size(path), 16u);
  ::umask(saved);
}

TEST_F(SharedCountersTest, BrokenFilesAreNotMappedAndStayAsTheyAre) {
  plat::SharedCounters counters;
  std::ofstream(path, std::ios::binary) << "12345";
  EXPECT_FALSE(counters.Map(path, 2, true, 0644));
  EXPECT_FALSE(counters.IsMapped());
  EXPECT_EQ(fs::file_size(path), 5u);
  fs::remove(path);
  fs::create_directory(path);
  EXPECT_FALSE(counters.Map(path, 2, true, 0644));
}

// A file made by another member of a shared folder that this user may only
// read (as root: a child that runs as "nobody").
TEST_F(SharedCountersTest, AFileThisUserMayNotWriteIsNotMapped) {
  plat::SharedCounters counters;
  ASSERT_TRUE(counters.Map(path, 2, true, 0644));
  const std::string shared = dir / "gruppe.dat.zaehler";
  ASSERT_TRUE(plat::SharedCounters().Map(shared, 2, true, 0666));
  fs::permissions(dir.path(), fs::perms(0777));
  if (::geteuid() != 0) {
    fs::permissions(path, fs::perms(0444));
    EXPECT_FALSE(plat::SharedCounters().Map(path, 2, true, 0644));
    return;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    plat::SharedCounters other, writable;
    ::_exit(other.Map(path, 2, true, 0644) ? 1 : writable.Map(shared, 2, false, 0) ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
  EXPECT_EQ(fs::file_size(path), 16u);
}

}  // namespace
