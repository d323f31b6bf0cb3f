// Side files of a record file: read back whole only for exactly the state they
// were written for; any byte changed, a length that does not fit, a bound
// exceeded, a state that proves nothing (no count read, or read within the last
// seconds of the file's change) or a file that is not a regular one
// makes them unusable, without blocking; a link in the place of the new file is
// never written through.
#include "core/side_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "test_store.h"
#include "testsupport/file_clock.h"

namespace fs = std::filesystem;

namespace {

constexpr char kKind[5] = "TST1";

class SideFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Item it(&store);
    it.SetName("eins");
    ASSERT_EQ(it.Append(), 1);
    clock.LetTimePass();
    ASSERT_TRUE(store.ReadState(&state));
    ASSERT_TRUE(state.Proves());
  }
  bool Write() const {
    return CSideFile::Write(path, kKind, store, state, {CSideFile::Section(first), CSideFile::Section(second)});
  }
  // Both sections as written, or what failed.
  std::string ReadBack(const CDatenDatei::FileState& s, std::int64_t bound = 1 << 20) {
    CSideFile file;
    if (!file.Open(path, kKind, store, s, 2, bound)) return "not opened";
    const auto a = file.Read(0), b = file.Read(1);
    if (!a || !b) return "section unusable";
    return *a == first && *b == second ? "whole" : "other bytes";
  }
  std::vector<unsigned char> Bytes() const {
    std::vector<unsigned char> bytes(fs::file_size(path));
    plat::File f;
    f.Open(path, plat::File::Access::Read);
    f.Read(bytes.data(), bytes.size());
    return bytes;
  }
  void Put(const std::vector<unsigned char>& bytes) const {
    plat::File f;
    f.Open(path, plat::File::Access::ReadWrite, plat::File::Create::Truncate);
    f.Write(bytes.data(), bytes.size());
  }

  testsupport::FileClock clock;
  TempDir dir;
  ItemStore store{dir.path()};
  CDatenDatei::FileState state;
  std::string path = dir.path() + "/items.dat.tst";
  std::vector<unsigned char> first{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                   24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
  std::vector<unsigned char> second{200, 201, 202};
};

TEST_F(SideFileTest, ReadBackWholeOnlyForItsStateAndWithEveryByteAsWritten) {
  ASSERT_TRUE(Write());
  EXPECT_EQ(ReadBack(state), "whole");
  EXPECT_FALSE(fs::exists(path + ".neu"));

  // Every byte of header and sections lies under a sum.
  const std::vector<unsigned char> written = Bytes();
  for (std::size_t i = 0; i < written.size(); ++i) {
    std::vector<unsigned char> bytes = written;
    bytes[i] ^= 0x10;
    Put(bytes);
    const std::string read = ReadBack(state);
    EXPECT_TRUE(read == "not opened" || read == "section unusable") << "byte " << i << ": " << read;
  }
  Put(written);
  EXPECT_EQ(ReadBack(state), "whole");

  const struct {
    const char* change;
    std::function<void(CDatenDatei::FileState&)> of;
  } states[] = {
      {"another length", [](CDatenDatei::FileState& s) { s.stamp.length += 61; }},
      {"another modification time", [](CDatenDatei::FileState& s) { s.stamp.mtime_ns += 1; }},
      {"another change time", [](CDatenDatei::FileState& s) { s.stamp.ctime_ns += 1; }},
      {"another inode", [](CDatenDatei::FileState& s) { s.stamp.inode += 1; }},
      {"another count file", [](CDatenDatei::FileState& s) { s.count_id ^= 1; }},
      {"one change more", [](CDatenDatei::FileState& s) { s.changes += 1; }},
      {"no count read", [](CDatenDatei::FileState& s) { s.counted = false; }},
      {"read within the last seconds of a change", [](CDatenDatei::FileState& s) { s.settled = false; }},
  };
  for (const auto& s : states) {
    CDatenDatei::FileState other = state;
    s.of(other);
    EXPECT_EQ(ReadBack(other), "not opened") << s.change;
  }
  EXPECT_EQ(ReadBack(state, static_cast<std::int64_t>(written.size()) - 1), "not opened") << "over the bound";

  const struct {
    const char* change;
    std::function<void(std::vector<unsigned char>&)> of;
  } files[] = {
      {"cut by one byte", [](std::vector<unsigned char>& b) { b.pop_back(); }},
      {"one byte more", [](std::vector<unsigned char>& b) { b.push_back(0); }},
      {"only the header", [&](std::vector<unsigned char>& b) { b.resize(b.size() - first.size() - second.size()); }},
      {"empty", [](std::vector<unsigned char>& b) { b.clear(); }},
  };
  for (const auto& f : files) {
    std::vector<unsigned char> bytes = written;
    f.of(bytes);
    Put(bytes);
    EXPECT_EQ(ReadBack(state), "not opened") << f.change;
  }
}

TEST_F(SideFileTest, NothingIsWrittenOrReadForAStateThatProvesNothing) {
  CDatenDatei::FileState uncounted = state, young = state;
  uncounted.counted = false;
  young.settled = false;
  for (const CDatenDatei::FileState& unproven : {uncounted, young}) {
    EXPECT_FALSE(CSideFile::Write(path, kKind, store, unproven, {CSideFile::Section(first)}));
    EXPECT_FALSE(fs::exists(path));
  }
  // A change of the record file just now: its state proves nothing yet.
  Item it(&store);
  it.SetName("zwei");
  ASSERT_EQ(it.Append(), 1);
  CDatenDatei::FileState now;
  ASSERT_TRUE(store.ReadState(&now));
  EXPECT_FALSE(now.settled);
  EXPECT_FALSE(CSideFile::Write(path, kKind, store, now, {CSideFile::Section(first)}));
}

TEST_F(SideFileTest, AFifoIsNotReadAndALinkIsNotWrittenThrough) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(ReadBack(state), "not opened");  // returns: nobody writes the FIFO
  fs::remove(path);

  const std::string elsewhere = dir.path() + "/elsewhere";
  Put({});
  fs::rename(path, elsewhere);
  fs::create_symlink(elsewhere, path + ".neu");
  ASSERT_TRUE(Write());
  EXPECT_EQ(fs::file_size(elsewhere), 0u);
  EXPECT_EQ(ReadBack(state), "whole");
  EXPECT_FALSE(fs::is_symlink(path));
}

}  // namespace
