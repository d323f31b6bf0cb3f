// Starting programs with an argument vector and a working folder, and a process
// that leaves no core dump.
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/folders.h"
#include "testsupport/temp_dir.h"

namespace {

TEST(Process, ArgumentsReachTheProgramLiterally) {
  testsupport::TempDir dir;
  const std::string tricky = "$(touch x); x";
  int code = -1;
  ASSERT_TRUE(plat::StartProcess("touch", {tricky, "a b"}, {dir.path(), true}, &code));
  EXPECT_EQ(code, 0);
  std::vector<plat::DirEntry> files = plat::ListDir(dir.path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].name, tricky);
  EXPECT_EQ(files[1].name, "a b");
}

TEST(Process, ReportsExitCodesAndStartFailures) {
  int code = -1;
  ASSERT_TRUE(plat::StartProcess("/bin/false", {}, {"", true}, &code));
  EXPECT_EQ(code, 1);
  std::string error;
  EXPECT_FALSE(plat::StartProcess("/no/such/program", {}, {"", true}, &code, &error));
  EXPECT_NE(error.find("/no/such/program"), std::string::npos);
  EXPECT_FALSE(plat::StartProcess("true", {}, {"/no/such/folder", true}, &code, &error));
}

TEST(Process, StartsWithoutWaiting) {
  testsupport::TempDir dir;
  ASSERT_TRUE(plat::StartProcess("/bin/sleep", {"0"}, {dir.path(), false}));
}

// In a child process, so that the test program itself stays dumpable.
TEST(Process, CoreDumpsCanBeDisabled) {
  EXPECT_EXIT(
      {
        rlimit core{};
        const bool ok = plat::DisableCoreDumps() && ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0 &&
                        ::getrlimit(RLIMIT_CORE, &core) == 0 && core.rlim_cur == 0;
        ::_exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
