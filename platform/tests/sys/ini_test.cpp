// The private-profile engine: matching, defaults, line ends, cutting, safe writes.
#include "platform/ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "testsupport/temp_dir.h"

namespace {

// Checks the profile functions from both sides: files laid down as raw bytes are read through the
// API, and files written through the API are compared byte by byte. This keeps an error that
// reader and writer share from hiding itself. Text passes the API as UTF-8 and lies in the file as
// 1252, so "\xC3\xBC" in a test matches "\xFC" on disk. The last tests add rival writers and paths
// that hold no ordinary settings file.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test its own folder and a file name in it. The file itself doesn't exist until the
// test writes it. dir must stay declared before file, whose initial value uses it.
class Ini : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  std::string file = dir / "data.ini";
  // The default "-" tells a missing key from one that is there with an empty value, which gives
  // "".
  std::string Get(const char* section, const char* key, const char* def = "-") {
    return plat::GetProfileString(file, section, key, def, 100);
  }
};

TEST_F(Ini, ReadsWindowsStyleFiles) {
  WriteBytes(file,
             "[Other]\r\nname=wrong\r\n"
             "  [ global ]  \r\n"
             "  Name  =  Max M\xFCller  \r\n"
             "name=second\r\n"
             "empty=\r\n"
             "unix=lf\n"
             "url=http://x/?a=b\r\n"
             "[GLOBAL]\r\nlater=ignored\r\n");
  struct Case { const char* section; const char* key; const char* want; } cases[] = {
      {"GLOBAL", "name", "Max M\xC3\xBCller"},  // case, blanks, 1252, first match wins
      {"Global", "NAME", "Max M\xC3\xBCller"},
      {"GLOBAL", "empty", ""},
      {"GLOBAL", "unix", "lf"},
      {"GLOBAL", "url", "http://x/?a=b"},      // the value starts after the first "="
      {"GLOBAL", "missing", "-"},
      {"GLOBAL", "later", "-"},                // only the first section of a name counts
      {"Other", "name", "wrong"},
      {"Nowhere", "name", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Get(c.section, c.key), c.want) << c.section << "/" << c.key;
}

TEST_F(Ini, MissingFileGivesDefaultAndValuesAreCut) {
  EXPECT_EQ(Get("GLOBAL", "key", "fallback"), "fallback");
  // The limit holds for the default too and counts characters: two of the three umlauts stay,
  // which is four bytes of UTF-8.
  EXPECT_EQ(plat::GetProfileString(file, "GLOBAL", "key", "\xC3\xA4\xC3\xB6\xC3\xBC", 2), "\xC3\xA4\xC3\xB6");
  ASSERT_TRUE(plat::WriteProfileString(file, "GLOBAL", "long", "\xC3\xA4" "bcdef"));
  EXPECT_EQ(plat::GetProfileString(file, "GLOBAL", "long", "", 3), "\xC3\xA4" "bc");
}

// A section read once answers every key as GetProfileString answered it at
// that moment, also after the file has changed.
TEST_F(Ini, SectionReadOnceAnswersAsTheFileWasThen) {
  const std::string bytes =
      "[Other]\r\nname=wrong\r\n  [ global ]  \r\n  Name  =  Max M\xFCller  \r\nname=second\r\n"
      "empty=\r\nK\xF6ln=Dom\r\nlong=abcdef\r\n[GLOBAL]\r\nlater=ignored\r\n";
  WriteBytes(file, bytes);
  const plat::ProfileSection section(file, "GLOBAL");
  // The expected values come from GetProfileString itself, so this proves that both agree, not
  // that either is right. A limit of 3 cuts "abcdef" to "abc", and 100 leaves it whole.
  const char* keys[] = {"name", "NAME", " empty ", "K\xC3\xB6ln", "K\xC3\x96LN", "long", "later", "missing"};
  for (const char* key : keys) {
    EXPECT_EQ(section.Get(key, "-", 3), plat::GetProfileString(file, "GLOBAL", key, "-", 3)) << key;
    EXPECT_EQ(section.Get(key, "def", 100), plat::GetProfileString(file, "GLOBAL", key, "def", 100)) << key;
  }
  ASSERT_TRUE(plat::WriteProfileString(file, "GLOBAL", "name", "neu"));
  // The section was read before the write and keeps the old name. Only a newly built
  // ProfileSection sees "neu".
  EXPECT_EQ(section.Get("name", "-", 100), "Max M\xC3\xBCller");
  EXPECT_EQ(plat::ProfileSection(file, "GLOBAL").Get("name", "-", 100), "neu");
  EXPECT_EQ(plat::ProfileSection(dir / "fehlt.ini", "GLOBAL").Get("name", "\xC3\xA4\xC3\xB6", 1), "\xC3\xA4");
  // A section built without a file acts like an empty one and gives the default.
  EXPECT_EQ(plat::ProfileSection().Get("name", "-", 100), "-");
}

TEST_F(Ini, WritesCreateFileAndSectionWithCrLfIn1252) {
  ASSERT_TRUE(plat::WriteProfileString(file, "GLOBAL", "stadt", "K\xC3\xB6ln"));
  ASSERT_TRUE(plat::WriteProfileString(file, "GLOBAL", "plz", "50667"));
  ASSERT_TRUE(plat::WriteProfileString(file, "Zwei", "a", "1"));
  // Section and key are matched without regard to case, so this replaces the value of stadt in
  // place. The spelling already in the file stays, and no second entry appears.
  ASSERT_TRUE(plat::WriteProfileString(file, "global", "STADT", "Bonn"));
  EXPECT_EQ(ReadBytes(file), "[GLOBAL]\r\nstadt=Bonn\r\nplz=50667\r\n[Zwei]\r\na=1\r\n");
}

TEST_F(Ini, KeepsOtherLinesAndAddsKeysAfterTheSectionsLastEntry) {
  WriteBytes(file, "; comment\n[A]\nx=1\n\n[B]\ny=2\n");
  ASSERT_TRUE(plat::WriteProfileString(file, "A", "z", "3"));
  // A write turns the line ends of the whole file into CR LF, also on lines it doesn't otherwise
  // change. The new key goes right behind x=1, so the blank line still separates the sections.
  EXPECT_EQ(ReadBytes(file), "; comment\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
}

TEST_F(Ini, LineBreaksCannotAddKeysOrSections) {
  ASSERT_TRUE(plat::WriteProfileString(file, "GLOBAL", "note", "a\r\nevil=1\n[X]\rb"));
  // Each line break becomes one blank, and CR LF counts as one break: "a\r\nevil" gives "a evil",
  // and the single LF and CR give one blank each.
  EXPECT_EQ(Get("GLOBAL", "note"), "a evil=1 [X] b");
  EXPECT_EQ(Get("GLOBAL", "evil"), "-");
  // Each of these would be lost or read back as something else: a blank name, a second line, a key
  // cut at its "=", a section head or a comment.
  const char* bad_keys[] = {"", "  ", "a\nb", "a=b", "[X]", ";c", "a\rb"};
  for (const char* key : bad_keys) EXPECT_FALSE(plat::WriteProfileString(file, "GLOBAL", key, "v")) << key;
  const char* bad_sections[] = {"", "A]B", "A\nB"};
  for (const char* s : bad_sections) EXPECT_FALSE(plat::WriteProfileString(file, s, "k", "v")) << s;
  // The refused writes have left the file exactly as the first write made it.
  EXPECT_EQ(ReadBytes(file), "[GLOBAL]\r\nnote=a evil=1 [X] b\r\n");
}

TEST_F(Ini, ConcurrentWritersLoseNothing) {
  constexpr int kPerWriter = 20;
  // The fork comes before the second thread starts, so the child is a copy of a process in which
  // this test runs no other thread.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The prefixes keep the writers' keys apart, so a missing key means that one writer overwrote
  // the file with an older state.
  auto write_keys = [&](const char* prefix) {
    for (int i = 0; i < kPerWriter; ++i)
      if (!plat::WriteProfileString(file, "GLOBAL", prefix + std::to_string(i), "v")) return false;
    return true;
  };
  // _exit ends the child without running destructors, which would otherwise remove the folder
  // while the parent still writes there.
  if (child == 0) ::_exit(write_keys("child") ? 0 : 1);
  std::thread other([&] { EXPECT_TRUE(write_keys("thread")); });
  EXPECT_TRUE(write_keys("parent"));
  other.join();
  int status = 0;
  // All writers must be finished before the keys are counted: 3 times 20, from two threads and one
  // other process.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (const char* prefix : {"child", "thread", "parent"})
    for (int i = 0; i < kPerWriter; ++i) EXPECT_EQ(Get("GLOBAL", (prefix + std::to_string(i)).c_str()), "v");
}

// A settings file that is no regular file or too large to read whole is passed
// over by reader and writer alike: neither blocks on a FIFO nor reads a device
// without end, and the file stays what it was.
TEST_F(Ini, PassesOverFilesThatAreNotSmallRegularFiles) {
  namespace fs = std::filesystem;
  const std::string entry = "[GLOBAL]\r\nkey=stored\r\n";
  // size must not be below the 22 bytes of entry, or the unsigned difference wraps. The padding
  // starts on a new line with ";", so it is one long comment and key stays readable.
  const auto padded = [&](std::size_t size) { return entry + std::string(size - entry.size(), ';'); };
  struct Case {
    const char* name;
    // Returns nothing because ASSERT_EQ needs a void function. If it fails there, it leaves only
    // the maker, not the test.
    std::function<void()> make;
    plat::ProfileFault fault;
  } cases[] = {
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }, plat::ProfileFault::NotRegular},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, plat::ProfileFault::NotRegular},
      {"folder", [&] { fs::create_directory(file); }, plat::ProfileFault::NotRegular},
      {"one byte too large", [&] { WriteBytes(file, padded(plat::kProfileFileLimit + 1)); },
       plat::ProfileFault::TooLarge},
      {"at the limit", [&] { WriteBytes(file, padded(plat::kProfileFileLimit)); }, plat::ProfileFault::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes a link itself and not its target, so /dev/zero isn't touched.
    fs::remove_all(file);
    c.make();
    // Looks at the link, not at what it leads to. A writer that put a regular file in its place
    // would show as a changed type below.
    const fs::file_status before = fs::symlink_status(file);
    const bool readable = c.fault == plat::ProfileFault::None;
    plat::ProfileFault fault = plat::ProfileFault::None;
    EXPECT_EQ(plat::GetProfileString(file, "GLOBAL", "key", "-", 100, &fault), readable ? "stored" : "-");
    EXPECT_EQ(fault, c.fault);
    // Reset so that the writer has to report the fault itself and the reader's result can't stand
    // in for it.
    fault = plat::ProfileFault::None;
    // At the limit the write must succeed although the added entry makes the file larger than the
    // limit: the bound is for the file as found.
    EXPECT_EQ(plat::WriteProfileString(file, "GLOBAL", "other", "v", &fault), readable);
    EXPECT_EQ(fault, c.fault);
    if (!readable) {
      EXPECT_EQ(fs::symlink_status(file).type(), before.type());
    }
  }
  fs::remove_all(file);
}

}  // namespace
