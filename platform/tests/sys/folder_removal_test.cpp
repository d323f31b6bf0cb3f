// The tests' folder removal: descriptors below a folder let go, and a file that
// a user-space file system keeps as ".fuse_hidden" ends the removal instead of
// being met again and again.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "testsupport/folder_removal.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Target(int fd) {
  std::error_code ec;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

TEST(FolderRemoval, DescriptorsBelowTheFolderAreLetGoOthersKept) {
  testsupport::TempDir dir, other;
  fs::create_directories(dir / "daten");
  const int below = ::open((dir / "daten/rechnung.dat").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  const int beside = ::open((other / "adress.dat").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(below, 0);
  ASSERT_GE(beside, 0);
  testsupport::ReleaseHandlesBelow(dir.path());
  EXPECT_EQ(Target(below), "/dev/null");  // still a descriptor its owner may close
  EXPECT_EQ(Target(beside), fs::weakly_canonical(other / "adress.dat").string());
  EXPECT_EQ(::close(below), 0);
  EXPECT_EQ(::close(beside), 0);
}

// The removal of a file still open on a FUSE folder renames it to a
// ".fuse_hidden" name beside it; it goes when its last handle closes, a moment
// later or never within the test.
TEST(FolderRemoval, AFileKeptHiddenEndsTheRemoval) {
  struct Case {
    const char* name;
    bool closed_soon;
  } cases[] = {{"held open", false}, {"closed a moment later", true}};
  for (const Case& c : cases) {
    const std::string dir = testsupport::MakeTempFolder("removal-");
    fs::create_directories(dir + "/daten/sub");
    for (const char* f : {"/data.ini", "/daten/adress.dat", "/daten/sub/rechnung.dat"}) std::ofstream(dir + f) << "x";
    std::map<std::string, int> removals;
    std::thread closer;
    const auto fuse_remove = [&](const fs::path& p, std::error_code& ec) {
      ++removals[p.filename().string()];
      if (p.filename() != "rechnung.dat") return fs::remove(p, ec);
      const fs::path hidden = p.parent_path() / ".fuse_hidden0000001";
      fs::rename(p, hidden, ec);
      if (c.closed_soon) closer = std::thread([hidden] {  // the file system's release, after the unlink returned
        std::error_code ignored;
        fs::remove(hidden, ignored);
      });
      return !ec;
    };
    testing::internal::CaptureStderr();
    const bool removed = testsupport::RemoveFolder(dir, fuse_remove);
    const std::string said = testing::internal::GetCapturedStderr();
    if (closer.joinable()) closer.join();
    EXPECT_EQ(removed, c.closed_soon) << c.name;
    EXPECT_EQ(removals, (std::map<std::string, int>{{"adress.dat", 1}, {"data.ini", 1}, {"rechnung.dat", 1}})) << c.name;
    if (c.closed_soon) {
      EXPECT_FALSE(fs::exists(dir)) << c.name;
      EXPECT_EQ(said, "") << c.name;
      continue;
    }
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (!e.is_directory()) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{".fuse_hidden0000001"});
    EXPECT_NE(said.find(dir), std::string::npos) << said;
    fs::remove_all(dir);
  }
}

}  // namespace
