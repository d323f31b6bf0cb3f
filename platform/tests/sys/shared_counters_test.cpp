// Shared counters: adds of two processes meet in one file; a missing file is
// made with the access bits asked for; a file that is not whole (empty, cut
// short, foreign bytes) is made whole with a new identity, also under a process
// that has it open, which never crashes; a file replaced under its name is
// followed; a folder, a FIFO, a link or a file this user may not write is left.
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

constexpr std::uintmax_t kBytes = 16 + 2 * 8;  // magic, identity, two counters

class SharedCountersTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  std::string path = dir / "daten.dat.zaehler";

  static std::uint64_t Value(const std::optional<plat::SharedCounters::Reading>& r) {
    EXPECT_TRUE(r.has_value());
    return r ? r->value : 0;
  }
};

TEST_F(SharedCountersTest, AddsOfTwoProcessesMeet) {
  plat::SharedCounters counters;
  ASSERT_TRUE(counters.Open(path, 2, true, 0644));
  EXPECT_TRUE(counters.IsLocal());
  constexpr int kAdds = 5000;
  const pid_t child = ::fork();
  if (child == 0) {
    plat::SharedCounters own;
    if (!own.Open(path, 2, false, 0)) ::_exit(2);
    for (int i = 0; i < kAdds; ++i) own.Add(0, 1);
    own.Store(1, 7);
    ::_exit(0);
  }
  for (int i = 0; i < kAdds; ++i) counters.Add(0, 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Value(counters.Load(0)), 2u * kAdds);
  EXPECT_EQ(Value(counters.Load(1)), 7u);
  EXPECT_EQ(Value(counters.Add(1, 3)), 7u);
  EXPECT_EQ(Value(counters.Load(1)), 10u);
}

// The access bits are the caller's, whatever the creation mask.
TEST_F(SharedCountersTest, MissingFilesAreMadeWithTheAccessBitsAskedFor) {
  const mode_t saved = ::umask(077);
  plat::SharedCounters counters;
  EXPECT_FALSE(counters.Open(path, 2, false, 0664));
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(counters.Open(path, 2, true, 0664));
  EXPECT_EQ(fs::file_size(path), kBytes);
  EXPECT_EQ(static_cast<int>(fs::status(path).permissions()), 0664);
  EXPECT_EQ(Value(counters.Load(0)) + Value(counters.Load(1)), 0u);
  ::umask(saved);
}

// Whatever happens to the file while a process has it open, its next read or
// add never crashes it: a file that is not whole reads as none until an add
// (or an opening that may make it) makes it whole again, with a new identity,
// so that a count read before never equals one read after.
TEST_F(SharedCountersTest, AFileCutShortOrOverwrittenIsMadeWholeWithANewIdentity) {
  const struct {
    const char* what;
    void (*damage)(const std::string&);
  } cases[] = {
      {"emptied", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc); }},
      {"cut short", [](const std::string& p) { fs::resize_file(p, 20); }},
      {"grown", [](const std::string& p) { fs::resize_file(p, 4096); }},
      {"foreign bytes", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "12345678901234567890123456789012"; }},
  };
  for (const auto& c : cases) {
    fs::remove(path);
    plat::SharedCounters counters, other;
    ASSERT_TRUE(counters.Open(path, 2, true, 0644)) << c.what;
    ASSERT_TRUE(other.Open(path, 2, false, 0)) << c.what;
    counters.Add(0, 5);
    const std::optional<plat::SharedCounters::Reading> before = counters.Load(0);
    ASSERT_TRUE(before) << c.what;
    c.damage(path);
    EXPECT_FALSE(counters.Load(0)) << c.what;
    EXPECT_FALSE(other.Load(0)) << c.what;
    const std::optional<plat::SharedCounters::Reading> added = counters.Add(0, 1);
    ASSERT_TRUE(added) << c.what;
    EXPECT_EQ(added->value, 0u) << c.what;
    EXPECT_NE(added->id, before->id) << c.what;
    const std::optional<plat::SharedCounters::Reading> seen = other.Load(0);
    ASSERT_TRUE(seen) << c.what;
    EXPECT_EQ(seen->id, added->id) << c.what;
    EXPECT_EQ(seen->value, 1u) << c.what;
    EXPECT_EQ(fs::file_size(path), kBytes) << c.what;
  }
}

// A copy over it, or a new file renamed over it: every process counts in the
// file that lies at the path now.
TEST_F(SharedCountersTest, AFileReplacedUnderItsNameIsFollowed) {
  plat::SharedCounters counters, other;
  ASSERT_TRUE(counters.Open(path, 2, true, 0644));
  ASSERT_TRUE(other.Open(path, 2, false, 0));
  counters.Add(0, 3);
  const std::string neu = dir / "neu.zaehler";
  {
    plat::SharedCounters made;
    ASSERT_TRUE(made.Open(neu, 2, true, 0644));
  }
  fs::rename(neu, path);
  const std::optional<plat::SharedCounters::Reading> added = counters.Add(0, 1);
  const std::optional<plat::SharedCounters::Reading> seen = other.Load(0);
  ASSERT_TRUE(added && seen);
  EXPECT_EQ(added->value, 0u);
  EXPECT_EQ(seen->id, added->id);
  EXPECT_EQ(seen->value, 1u);
}

TEST_F(SharedCountersTest, WhatIsNoRegularFileIsLeftAsItIs) {
  plat::SharedCounters counters;
  fs::create_directory(path);
  EXPECT_FALSE(counters.Open(path, 2, true, 0644));
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  EXPECT_FALSE(counters.Open(path, 2, true, 0644));  // and does not hang
  fs::remove(path);
  const std::string target = dir / "fremd.txt";
  std::ofstream(target) << "fremd";
  fs::create_symlink(target, path);
  EXPECT_FALSE(counters.Open(path, 2, true, 0644));
  EXPECT_EQ(fs::file_size(target), 5u);
}

// A file made by another member of a shared folder that this user may only
// read (as root: a child that runs as "nobody").
TEST_F(SharedCountersTest, AFileThisUserMayNotWriteIsNotOpened) {
  plat::SharedCounters counters;
  ASSERT_TRUE(counters.Open(path, 2, true, 0644));
  const std::string shared = dir / "gruppe.dat.zaehler";
  ASSERT_TRUE(plat::SharedCounters().Open(shared, 2, true, 0666));
  fs::permissions(dir.path(), fs::perms(0777));
  if (::geteuid() != 0) {
    fs::permissions(path, fs::perms(0444));
    EXPECT_FALSE(plat::SharedCounters().Open(path, 2, true, 0644));
    return;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    plat::SharedCounters other, writable;
    ::_exit(other.Open(path, 2, true, 0644) ? 1 : writable.Open(shared, 2, false, 0) ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
  EXPECT_EQ(fs::file_size(path), kBytes);
}

}  // namespace
