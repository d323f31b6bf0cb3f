// The installation steps on their own: the copy rules, the copy beside the
// target, the folder test, target folders, the command line and the quoting of
// desktop entries.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "desktop_home.h"
#include "install/copy_rules.h"
#include "install/desktop_entry.h"
#include "install/install_paths.h"
#include "setup/setup_info.h"
#include "testsupport/temp_dir.h"
#include "wizard/command_line.h"

namespace {

namespace fs = std::filesystem;
using setup_test::ReadFile;
using setup_test::WriteFile;

// Tries the single steps of the installation without the wizard, most of them with tables of input
// and expected result. The file steps work in a temporary folder that is made anew for each test;
// path resolution, command line and desktop entries are compared as plain text and need no files.
// Two of the path results depend on the home and data folders of the test environment.
class InstallSteps : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::MakeTempFolder("schritte-"); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string dir_;
};

TEST_F(InstallSteps, CopyRulesKeepOrReplaceAnExistingTarget) {
  const struct {
    bool target_exists;
    int keep, only_if_newer;
    int target_days_later;  // the target's last write against the source's, in days
    bool replaced;
  } cases[] = {
      {false, 1, 1, 0, true},  {true, 0, 0, 5, true},  {true, 1, 0, -5, false},
      {true, 0, 1, 1, false},  {true, 0, 1, 0, true},  {true, 0, 1, -1, true},
  };
  const std::string source = dir_ + "/quelle", target = dir_ + "/ziel";
  // keep wins over age: a target five days older stays. With only_if_newer a target one day later
  // stays, while one of the same time is replaced.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target_exists << c.keep << c.only_if_newer << c.target_days_later);
    // The first case needs a missing target, and the later ones must not find the result of the
    // round before.
    fs::remove(target);
    WriteFile(source, "neu");
    // The target's time is set relative to the source's own, so the comparison does not depend on
    // how fast the test runs.
    const auto noon = fs::last_write_time(source);
    if (c.target_exists) {
      WriteFile(target, "alt");
      fs::last_write_time(target, noon + std::chrono::hours(24 * c.target_days_later));
    }
    // 1 means that no error occurred, not that something was copied: a target that is rightly kept
    // gives 1 too.
    EXPECT_EQ(CopyFileWithRules(source, target, c.keep, c.only_if_newer), 1);
    EXPECT_EQ(ReadFile(target), c.replaced ? "neu" : "alt");
  }
  EXPECT_EQ(CopyFileWithRules(dir_ + "/fehlt", target, 0, 1), 0);  // no status to compare
  EXPECT_EQ(CopyFileWithRules(dir_ + "/fehlt", dir_ + "/neu", 0, 0), 0);
}

// A running program keeps reading its old file: the new one comes in beside it.
TEST_F(InstallSteps, CopyReplacesTheTargetWithoutWritingIntoIt) {
  const std::string source = dir_ + "/rechnung.neu", target = dir_ + "/rechnung";
  WriteFile(target, "alte Fassung");
  WriteFile(source, "neue Fassung, etwas laenger");
  // The source may not be written to. The installed copy must keep the right to execute but gain
  // the right to write.
  fs::permissions(source, fs::perms::owner_read | fs::perms::owner_exec);
  // Opened before the copy and read after it. Writing into the target would show the new text
  // here; swapping in a new file leaves the opened one as it was.
  std::ifstream running(target, std::ios::binary);
  ASSERT_EQ(CopyFileWithRules(source, target, 0, 0), 1);
  const std::string seen_by_running(std::istreambuf_iterator<char>(running), {});
  EXPECT_EQ(seen_by_running, "alte Fassung");
  EXPECT_EQ(ReadFile(target), "neue Fassung, etwas laenger");
  const fs::perms p = fs::status(target).permissions();
  EXPECT_NE(p & fs::perms::owner_exec, fs::perms::none);
  EXPECT_NE(p & fs::perms::owner_write, fs::perms::none);
  // The name under which the new file was written beside the target must be gone after the swap.
  EXPECT_FALSE(fs::exists(target + ".vlneu"));
}

TEST_F(InstallSteps, FolderTestAnswersForEachFolderAndLeavesNothingBehind) {
  // A file of the user's that the test for write access must neither overwrite nor delete.
  WriteFile(dir_ + "/vltest.dat", "Datei des Benutzers");
  WriteFile(dir_ + "/datei", "x");
  const struct {
    std::string folder;
    int writable;
  } cases[] = {{dir_, 1}, {"/proc", 0}, {dir_ + "/noch/nicht/da", 1}, {dir_ + "/datei/unter", 0}, {dir_, 1}};
  // A folder that does not exist yet counts as writable when it could be created, but not below a
  // plain file. The first folder is asked again at the end, so an earlier 0 must not stick.
  for (const auto& c : cases) EXPECT_EQ(IsFolderWritable(c.folder), c.writable) << c.folder;
  EXPECT_EQ(ReadFile(dir_ + "/vltest.dat"), "Datei des Benutzers");
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
  // Only the two files written above; the folder "noch" must not have been left behind.
  EXPECT_EQ(files, 2);
}

TEST(InstallPaths, FileNamePartAndTargetFolders) {
  const struct {
    const char* path;
    const char* name;
  } names[] = {{"C:\\Quellen\\rechnung.exe", "rechnung.exe"}, {"/q/bin/rechnung", "rechnung"},
               {"a/b\\c", "c"},  {"ohne", "ohne"},  {"/q/ordner/", "/q/ordner/"}};
  // Both kinds of separator end the folder part, whichever comes last. A path that ends with one
  // has no name behind it and is returned whole.
  for (const auto& n : names) EXPECT_EQ(FileNamePart(n.path), n.name) << n.path;

  CSetupInfo info;
  info.Unterverzeichnis[2] = "handbuch";
  // The variable must be set, as a string cannot be made from a null pointer.
  const std::string data = std::getenv("XDG_DATA_HOME");
  const struct {
    int ziel;
    std::string target;
  } targets[] = {{-1, "/opt/R/a.txt"}, {2, "/opt/R/handbuch/a.txt"}, {10, data + "/Veltrano/a.txt"},
                 {11, "/opt/R/lib/a.txt"}, {42, "/opt/R/a.txt"}};
  // 2 picks Unterverzeichnis[2], 10 the shared data folder and 11 "lib" below the installation. A
  // number without meaning, such as 42, falls back to the installation folder itself, as -1 does.
  for (const auto& t : targets) EXPECT_EQ(ResolveTargetFolder(info, "/opt/R", t.ziel, "a.txt"), t.target) << t.ziel;
  EXPECT_EQ(ProgramFilesFolder(InstallMode::kUser), setup_test::DesktopHome::Home() + "/.local/opt");
  EXPECT_EQ(ProgramFilesFolder(InstallMode::kSystem), "/opt");
}

TEST(CommandLine, CreatorOnlyInItsExactCase) {
  const struct {
    std::vector<std::string> args;
    bool creator;
  } cases[] = {{{"/creator"}, true}, {{"x/creatorY"}, true}, {{"-a", "b/creator"}, true},
               {{"/Creator"}, false}, {{"/creato", "r"}, false}, {{}, false}};
  // The word may stand anywhere within one argument, but is not put together from two neighbouring
  // ones.
  for (const auto& c : cases) EXPECT_EQ(WantsCreator(c.args), c.creator) << testing::PrintToString(c.args);
}

TEST(DesktopEntries, ExecArgumentsAreQuotedByTheRules) {
  const struct {
    const char* arg;
    const char* quoted;
  } cases[] = {{"/opt/R/rechnung", "/opt/R/rechnung"},
               {"/home/a b/rechnung", "\"/home/a b/rechnung\""},
               {"/x/\"$`\\y", "\"/x/\\\"\\$\\`\\\\y\""},
               {"/x/100%", "/x/100%%"},
               {"", "\"\""}};
  // A space or a reserved character puts the argument in quotes, and inside them quote, dollar,
  // backtick and backslash get a backslash. A percent sign is doubled instead, without quotes, and
  // an empty argument must remain visible as a pair of quotes.
  for (const auto& c : cases) EXPECT_EQ(QuoteExecArgument(c.arg), c.quoted) << c.arg;
  DesktopEntry e;
  e.name = "Veltrano Rechnung";
  e.program = "/home/a b/R/rechnung";
  e.path = "/home/a b/R/";
  const std::string text = DesktopEntryText(e);
  // The string value escapes the backslashes of the quoted argument once more.
  EXPECT_NE(text.find("Exec=\"/home/a b/R/rechnung\"\n"), std::string::npos) << text;
  // Unlike Exec, Path is a single value and not a command line, so its space needs no quotes.
  EXPECT_NE(text.find("Path=/home/a b/R/\n"), std::string::npos);
  // Each byte that is not allowed becomes one dash: the slash gives one and the two UTF-8 bytes of
  // the umlaut give two, hence three at the end.
  EXPECT_EQ(DesktopFileStem("Veltrano Rechnung/ä"), "Veltrano-Rechnung---");
}

}  // namespace
