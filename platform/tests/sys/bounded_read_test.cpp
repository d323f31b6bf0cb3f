// Whole-file reads within a bound: a regular file up to the bound is read, and
// anything else is refused at once, without waiting or reading without end.
#include "platform/bounded_read.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/odd_files.h"
#include "testsupport/temp_dir.h"

namespace {

// Builds one file at a time in a fresh temporary folder and puts it to both ReadFileWithin and
// ProbeFile, which have to agree. Files up to the limit must come back whole, while larger or
// non-regular ones must give the matching ReadFault. The refusal cases share one path, so each is
// removed before the next is made.
constexpr std::size_t kLimit = 1000;

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(BoundedRead, ReadsRegularFilesUpToTheBound) {
  testsupport::TempDir dir;
  const std::string path = dir / "liste.txt";
  // 70000 lies above kLimit, so its limit is raised to 70000. It and kLimit thus sit exactly on
  // their bound, while 0 and 1 are read under a limit of 1000.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{70000}, kLimit}) {
    SCOPED_TRACE(size);
    const std::string text(size, 'x');
    Write(path, text);
    // Old content shows that a read replaces the string: after the empty file it must be "", not
    // "alt".
    std::string bytes = "alt";
    const std::size_t limit = std::max(size, kLimit);
    EXPECT_TRUE(plat::ReadFileWithin(path, limit, &bytes).ok());
    EXPECT_EQ(bytes, text);
    EXPECT_TRUE(plat::ProbeFile(path, static_cast<std::int64_t>(limit)).ok());
  }
}

TEST(BoundedRead, RefusesWhatIsNoRegularFileOrBeyondTheBound) {
  testsupport::TempDir dir;
  const std::string path = dir / "liste.txt";
  std::vector<testsupport::OddFile> cases = testsupport::OddFiles();
  cases.push_back({"one byte beyond the bound",
                   [](const std::string& p) {
                     Write(p, std::string(kLimit + 1, 'x'));
                     return true;
                   },
                   true});
  cases.push_back({"link to a FIFO",
                   [&](const std::string& p) {
                     std::error_code ec;
                     // The link is made before its target exists, which symlinks allow. It leads
                     // to the FIFO once mkfifo has run.
                     std::filesystem::create_symlink(dir / "fifo", p, ec);
                     return ::mkfifo((dir / "fifo").c_str(), 0600) == 0 && !ec;
                   },
                   false});
  for (const testsupport::OddFile& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make(path));
    const plat::ReadFault expected = c.too_large ? plat::ReadFault::TooLarge : plat::ReadFault::NotRegular;
    std::string bytes = "alt";
    EXPECT_EQ(plat::ReadFileWithin(path, kLimit, &bytes).fault, expected);
    // A refused read also empties the string, so a caller can't take the old "alt" for file
    // content.
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(plat::ProbeFile(path, kLimit).fault, expected);
    testsupport::RemoveOddFile(path);
    testsupport::RemoveOddFile(dir / "fifo");
  }
}

TEST(BoundedRead, AMissingFileIsUnreadableWithItsCause) {
  testsupport::TempDir dir;
  std::string bytes;
  const plat::ReadOutcome outcome = plat::ReadFileWithin(dir / "fehlt.txt", kLimit, &bytes);
  EXPECT_EQ(outcome.fault, plat::ReadFault::Unreadable);
  EXPECT_EQ(outcome.cause, plat::FileCause::FileNotFound);
  EXPECT_EQ(plat::ProbeFile(dir / "fehlt.txt", kLimit).cause, plat::FileCause::FileNotFound);
}

}  // namespace
