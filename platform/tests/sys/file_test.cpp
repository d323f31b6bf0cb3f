// Files: reading and writing, error causes, and byte-range locks between handles
// and between processes.
#include "platform/file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testsupport/temp_dir.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  std::string path = dir / "daten.dat";
  plat::File OpenRw() {
    plat::File f;
    f.Open(path, plat::File::Access::ReadWrite, plat::File::Create::Keep);
    return f;
  }
};

TEST_F(FileTest, WritesReadsSeeksAndKeepsContentOnCreateKeep) {
  {
    plat::File f = OpenRw();
    f.Write("abcdef", 6);
    f.Seek(2);
    f.Write("XY", 2);
    EXPECT_EQ(f.Length(), 6);
  }
  plat::File f = OpenRw();  // Keep does not truncate
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, sizeof buf), 6u);
  EXPECT_STREQ(buf, "abXYef");
  f.SetLength(3);
  f.Seek(-1, plat::File::Origin::End);
  EXPECT_EQ(f.Read(buf, 8), 1u);
  EXPECT_EQ(buf[0], 'X');
  EXPECT_EQ(f.Read(buf, 8), 0u);
}

// New files follow the user's umask (so a group can share a data folder), a
// private one is its owner's alone whatever the umask; Mode and SetMode agree.
TEST_F(FileTest, NewFilesFollowTheUmaskUnlessPrivate) {
  const mode_t saved = ::umask(027);
  struct Case {
    plat::File::Create create;
    int mode;
  } cases[] = {{plat::File::Create::Keep, 0640}, {plat::File::Create::Truncate, 0640},
               {plat::File::Create::KeepPrivate, 0600}};
  for (const auto& c : cases) {
    ::unlink(path.c_str());
    plat::File f;
    f.Open(path, plat::File::Access::ReadWrite, c.create);
    EXPECT_EQ(f.Mode(), c.mode);
  }
  ::umask(002);
  ::unlink(path.c_str());
  plat::File f = OpenRw();
  EXPECT_EQ(f.Mode(), 0664);
  f.SetMode(0600);
  EXPECT_EQ(f.Mode(), 0600);
  ::umask(saved);
}

TEST_F(FileTest, FailuresCarryCauseAndPath) {
  plat::File f;
  try {
    f.Open(dir / "fehlt.dat", plat::File::Access::Read);
    FAIL() << "no exception";
  } catch (const plat::FileException& e) {
    EXPECT_EQ(e.cause(), plat::FileCause::FileNotFound);
    EXPECT_EQ(e.path(), dir / "fehlt.dat");
  }
  plat::FileCause cause = plat::FileCause::None;
  for (const auto access : {plat::File::Access::Read, plat::File::Access::ReadWrite}) {
    cause = plat::FileCause::None;
    EXPECT_FALSE(f.TryOpen(dir.path(), access, plat::File::Create::Keep, &cause));
    EXPECT_EQ(cause, plat::FileCause::BadPath);
  }
  try {
    f.Open(dir.path(), plat::File::Access::Read);
    FAIL() << "no exception";
  } catch (const plat::FileException& e) {
    EXPECT_EQ(e.cause(), plat::FileCause::BadPath);
    EXPECT_EQ(e.os_error(), EISDIR);
  }
  EXPECT_FALSE(plat::RemoveFile(dir / "fehlt.dat", &cause));
  EXPECT_EQ(cause, plat::FileCause::FileNotFound);
}

// Only regular files are opened, and without blocking: a FIFO (which would hold
// the open until a writer comes) and a device behind a link are bad names;
// Create::New refuses anything that lies at the path, a link too.
TEST_F(FileTest, OnlyRegularFilesAreOpenedAndNewRefusesWhatLiesThere) {
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string zero = dir / "null";
  std::filesystem::create_symlink("/dev/zero", zero);
  plat::File f;
  for (const std::string& p : {fifo, zero}) {
    for (const auto access : {plat::File::Access::Read, plat::File::Access::ReadWrite}) {
      plat::FileCause cause = plat::FileCause::None;
      EXPECT_FALSE(f.TryOpen(p, access, plat::File::Create::No, &cause)) << p;
      EXPECT_EQ(cause, plat::FileCause::BadPath) << p;
    }
  }
  const std::string target = dir / "ziel.dat";
  std::filesystem::create_symlink(target, dir / "link.dat");
  EXPECT_FALSE(f.TryOpen(dir / "link.dat", plat::File::Access::ReadWrite, plat::File::Create::New));
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_TRUE(f.TryOpen(target, plat::File::Access::ReadWrite, plat::File::Create::New));
  f.Close();
  EXPECT_FALSE(f.TryOpen(target, plat::File::Access::ReadWrite, plat::File::Create::New));
}

// A handle kept open tells when its file lost its name: removed, or replaced by
// a rename over it. A change whose modification time is set back still shows
// in the stamp (its change time); on a clock that never ticks it does not.
TEST_F(FileTest, AHandleTellsWhenItsFileWasReplacedAndTheStampAChangeWithItsTimeSetBack) {
  plat::File f = OpenRw();
  f.Write("alt", 3);
  const plat::FileStamp before = f.Stamp();
  f.Seek(0);
  f.Write("neu", 3);
  f.SetModifiedTime(before.mtime_ns);
  EXPECT_EQ(f.Stamp().mtime_ns, before.mtime_ns);
  EXPECT_NE(f.Stamp(), before);
  plat::SetStampGrainForTests(std::int64_t{1} << 62);
  const plat::FileStamp stopped = f.Stamp();
  f.Seek(0);
  f.Write("neu", 3);
  EXPECT_EQ(f.Stamp(), stopped);
  plat::SetStampGrainForTests(0);
  EXPECT_TRUE(f.IsLinked());
  {
    plat::File other;
    other.Open(dir / "neu.dat", plat::File::Access::ReadWrite, plat::File::Create::Truncate);
  }
  ASSERT_TRUE(plat::RenameFile(dir / "neu.dat", path));
  EXPECT_FALSE(f.IsLinked());
  plat::File g = OpenRw();
  ASSERT_TRUE(plat::RemoveFile(path));
  EXPECT_FALSE(g.IsLinked());
}

// The stamp clock against the files' times: on a clock of whole seconds two
// writes within one second look alike; time let pass puts what was written
// before that far behind the clock, and what is written after as near as ever,
// and in a later second.
TEST_F(FileTest, TheStampClockMeasuresHowLongAgoAFileChangedThroughTheGrainAndTimeLetPass) {
  constexpr std::int64_t kSecond = 1000000000;
  plat::SetStampGrainForTests(kSecond, plat::StampClockNs() - kSecond / 20);
  plat::File f = OpenRw();
  f.Write("alt", 3);
  const plat::FileStamp first = f.Stamp();
  f.Seek(0);
  f.Write("neu", 3);
  EXPECT_EQ(f.Stamp(), first);
  EXPECT_EQ(first.ctime_ns % kSecond, plat::StampClockNs() % kSecond);
  EXPECT_LT(plat::StampClockNs() - first.ctime_ns, 2 * kSecond);
  plat::PassStampTimeForTests(3 * kSecond);
  EXPECT_EQ(f.Stamp(), first);
  EXPECT_GE(plat::StampClockNs() - first.ctime_ns, 3 * kSecond);
  f.Seek(0);
  f.Write("neu", 3);
  const plat::FileStamp after = f.Stamp();
  EXPECT_GE(after.ctime_ns - first.ctime_ns, 3 * kSecond);
  EXPECT_LT(plat::StampClockNs() - after.ctime_ns, 2 * kSecond);
  plat::ResetStampClockForTests();
  EXPECT_LT(plat::StampClockNs() - f.Stamp().ctime_ns, kSecond);
}

TEST_F(FileTest, TwoHandlesOfOneProcessConflictOnLockedRanges) {
  plat::File a = OpenRw();
  plat::File b = OpenRw();
  ASSERT_TRUE(a.TryLock(100, 50));
  EXPECT_FALSE(b.TryLock(100, 50));
  EXPECT_FALSE(b.TryLock(149, 1));  // overlaps the last byte
  EXPECT_TRUE(b.TryLock(150, 50));  // the neighbouring range is free
  EXPECT_TRUE(b.TryLock(50, 50));
  a.Unlock(100, 50);
  EXPECT_TRUE(b.TryLock(100, 50));
  a.Close();
  b.Close();  // closing releases the locks
  plat::File c = OpenRw();
  EXPECT_TRUE(c.TryLock(0, 1000));
}

TEST_F(FileTest, TwoProcessesConflictOnLockedRanges) {
  plat::File a = OpenRw();
  ASSERT_TRUE(a.TryLock(100, 50));
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    plat::File b;
    b.Open(path, plat::File::Access::ReadWrite);
    int result = (b.TryLock(120, 10) ? 0 : 1) | (b.TryLock(150, 10) ? 2 : 0);
    ::_exit(result);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << "1: locked range was free, 2: neighbour was taken";
}

}  // namespace
