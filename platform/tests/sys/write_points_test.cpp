// Write points: a stop just before the k-th writing call leaves the writes before
// it in the file, a stop just after it leaves that write too, and neither lets
// the process go on to what follows the call.
#include "platform/write_points.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/file.h"
#include "testsupport/temp_dir.h"

namespace {

constexpr int kStopped = 86;

// What a child that writes three bytes, one call each, leaves in the file when
// it stops at the k-th call; its exit code in *code.
std::string WritesLeft(const std::string& path, void (*stop)(long, int), long k, int* code) {
  const pid_t child = ::fork();
  if (child == 0) {
    stop(k, kStopped);
    plat::File f;
    f.Open(path, plat::File::Access::ReadWrite, plat::File::Create::Keep);
    for (const char* byte : {"1", "2", "3"}) f.Write(byte, 1);
    ::_exit(0);
  }
  int status = 0;
  *code = ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  plat::File f;
  f.Open(path, plat::File::Access::Read);
  std::string bytes(static_cast<std::size_t>(f.Length()), '\0');
  f.Read(bytes.data(), bytes.size());
  plat::RemoveFile(path);
  return bytes;
}

TEST(WritePoints, AStopBeforeOrAfterACallLeavesTheWritesUpToIt) {
  testsupport::TempDir dir;
  const std::string path = dir / "punkte.dat";
  const struct {
    void (*stop)(long, int);
    long k;
    const char* left;
  } cases[] = {
      // The open that makes the file is no writing call; each write is one.
      {plat::StopAtWritePoint, 1, ""},    {plat::StopAtWritePoint, 3, "12"},
      {plat::StopAfterWritePoint, 1, "1"}, {plat::StopAfterWritePoint, 3, "123"},
  };
  for (const auto& c : cases) {
    int code = 0;
    EXPECT_EQ(WritesLeft(path, c.stop, c.k, &code), c.left) << c.k;
    EXPECT_EQ(code, kStopped) << c.k;
  }
}

}  // namespace
