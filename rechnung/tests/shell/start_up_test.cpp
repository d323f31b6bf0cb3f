// Start-up: the "/version" request, the password prompt, the start screen, the
// one-time VAT reminder, the data-version update and the finishing of a stopped
// restore.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/main_frame.h"
#include "app/rechnung_app.h"
#include "app/vat_reminder.h"
#include "app/version_switch.h"
#include "core/data_path.h"
#include "core/progress.h"
#include "core/restore_journal.h"
#include "data/program_password.h"
#include "data/rechnung.h"
#include "data/tables.h"
#include "data/settings_rechnung.h"
#include "platform/ui/app.h"
#include "shell_env.h"
#include "testsupport/temp_dir.h"
#include "ui/main_child_frame.h"
#include "ui/progress_pane.h"
#include "views/hauptmenue_dlg.h"

namespace {

TEST(VersionSwitch, FoundInAnyCaseAnywhereButNotCutShort) {
  struct Case {
    std::vector<std::string> args;
    bool found;
  } cases[] = {
      {{"-x", "/VERSION"}, true}, {{"/Version"}, true}, {{"a/versionb"}, true},
      {{"/versio"}, false},       {{"/ version"}, false}, {{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasVersionSwitch(c.args), c.found) << (c.args.empty() ? "" : c.args.back());
}

TEST(StartUp, VersionRequestWritesTheFileAndEndsWithoutAWindow) {
  const std::string dir = testsupport::MakeTempFolder("version-");
  std::ostringstream out;
  CRechnungApp app;
  app.SetVersionOutput(dir + "/", &out);
  EXPECT_FALSE(app.InitInstance({"-irgendwas", "/VERSION"}));
  EXPECT_EQ(app.MainFrame(), nullptr);
  std::ifstream file(dir + "/version.htm", std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_EQ(content.str(), "118");
  EXPECT_EQ(out.str(), "Version 118\n");

  std::ostringstream none;
  app.SetVersionOutput(dir + "/fehlt/", &none);  // the folder is missing: no trace, still ends
  EXPECT_FALSE(app.InitInstance({"/version"}));
  EXPECT_EQ(none.str(), "");
  std::filesystem::remove_all(dir);
}

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { shelltest::ResetSettings(); }
  void TearDown() override { plat::SetFixedTime(nullptr); }
  shelltest::ShellRecorder ports_;
};

TEST_F(StartUpTest, ACutShortSwitchStartsOnTheStartScreenWithoutPrompt) {
  shelltest::WriteSetting("MwStUmstellung", "1");
  CRechnungApp app;
  ASSERT_TRUE(app.InitInstance({"/versio"}));
  ASSERT_NE(app.MainFrame(), nullptr);
  EXPECT_EQ(app.MainFrame()->CurrentModule(), 4);
  EXPECT_NE(dynamic_cast<CHauptmenueDlg*>(app.MainFrame()->ChildFrame()->View()), nullptr);
  EXPECT_EQ(app.MainFrame()->Text(), "Rechnungsprogramm");
  EXPECT_EQ(ports_.prompts, 0);
  EXPECT_TRUE(ports_.messages.empty());
  EXPECT_TRUE(app.MeldixLoaded());
  app.ExitInstance();
}

TEST_F(StartUpTest, AStoredPasswordIsAskedForAndCancellingEnds) {
  shelltest::WriteSetting("MwStUmstellung", "1");
  ASSERT_EQ(SetLockPassword("Geheim"), 1);
  ports_.password_answer = false;
  CRechnungApp app;
  EXPECT_FALSE(app.InitInstance({}));
  EXPECT_EQ(ports_.prompts, 1);
  ports_.password_answer = true;
  CRechnungApp again;
  EXPECT_TRUE(again.InitInstance({}));
  EXPECT_EQ(ports_.prompts, 2);
  again.ExitInstance();
}

TEST(VatReminder, DueOnlyAfter2006WithTheOldRateAndOnce) {
  struct Case {
    CDatum day;
    std::int32_t rate, flag;
    bool due;
  } cases[] = {
      {CDatum(31, 12, 2006), 1600, 0, false}, {CDatum(1, 1, 2007), 1600, 0, true}, {CDatum(15, 6, 2026), 1600, 0, true},
      {CDatum(1, 1, 2007), 1900, 0, false},   {CDatum(1, 1, 2007), 1600, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(VatReminderDue(c.day, c.rate, c.flag), c.due) << c.day.Format();
}

TEST_F(StartUpTest, TheVatReminderIsShownAtTheFirstStartOnly) {
  shelltest::ResetSettings(31, 12, 2006);
  {
    CRechnungApp app;
    ASSERT_TRUE(app.InitInstance({}));
  }
  EXPECT_TRUE(ports_.messages.empty());
  shelltest::ResetSettings(2, 1, 2007);
  for (int start = 0; start < 2; ++start) {
    CRechnungApp app;
    ASSERT_TRUE(app.InitInstance({}));
  }
  ASSERT_EQ(ports_.messages.size(), 1u);
  EXPECT_TRUE(shelltest::IsMessage(ports_.messages[0], 287));
  EXPECT_EQ(CRechnungSettings().GetInt("MwStUmstellung", 0), 1);
}

// An old folder's documents are updated while the start screen stands on the
// screen; the progress bar is gone again when start-up is done.
TEST_F(StartUpTest, AnOldFolderIsUpdatedAtStartUpAndLeavesNoProgressBar) {
  shelltest::WriteSetting("MwStUmstellung", "1");
  shelltest::WriteSetting("mwst1", "1900");
  CRechnung alt;
  alt.MwSt[1] = 1500;
  ASSERT_TRUE(alt.Append());
  {
    CRechnungApp app;
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(app.MainFrame()->IsVisible());
    EXPECT_EQ(app.MainFrame()->StatusPanes()->Pane()->Control(), nullptr);
  }
  CRechnung updated;
  ASSERT_TRUE(updated.Load(0));
  EXPECT_EQ(updated.MwSt[1], 1900);
  EXPECT_EQ(CRechnungSettings().GetInt("v14", 0), 2);
  g_RechnungDatei.Reset();
  std::filesystem::remove(g_RechnungDatei.GetPath());
}

// The program's end deletes the main window with its status bar; a scan after
// it reaches no deleted progress pane and shows no bar.
TEST_F(StartUpTest, AScanAfterTheEndReachesNoDeletedProgressPane) {
  shelltest::WriteSetting("MwStUmstellung", "1");
  CRechnung document;
  ASSERT_TRUE(document.Append());
  {
    CRechnungApp app;
    ASSERT_TRUE(app.InitInstance({}));
    app.ExitInstance();
  }
  int read = 0;
  for (CRechnung r; r.ReadNext(nullptr, 0);) ++read;
  EXPECT_EQ(read, 1);
  EXPECT_EQ(BeginProgress(1, 0), 0);
  g_RechnungDatei.Reset();
  std::filesystem::remove(g_RechnungDatei.GetPath());
}

// A freshly installed program folder has no "daten/": the first start makes it
// before anything is stored, so the VAT reminder is answered once for good. The
// folder it makes is its owner's alone; a folder that is there keeps its mode.
TEST_F(StartUpTest, TheFirstStartMakesTheDataFolderAndStoresTheReminder) {
  namespace fs = std::filesystem;
  const std::string folder = GetProgramDir() + "daten";
  fs::remove_all(folder);
  shelltest::ResetSettings(2, 1, 2007);
  const fs::perms modes[] = {fs::perms(0700), fs::perms(0750)};
  for (const fs::perms mode : modes) {
    CRechnungApp app;
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions(), mode);
    fs::permissions(folder, fs::perms(0750), fs::perm_options::replace);
  }
  fs::permissions(folder, fs::perms(0755), fs::perm_options::replace);
  EXPECT_EQ(ports_.messages.size(), 1u);
  EXPECT_EQ(CRechnungSettings().GetInt("MwStUmstellung", 0), 1);
}

// A restore stopped after its journal: the next start finishes its renames
// before any data file is opened, removes the side files no journal names and
// says so once.
TEST_F(StartUpTest, AStoppedRestoreIsFinishedBeforeTheDataAreOpened) {
  namespace fs = std::filesystem;
  shelltest::WriteSetting("MwStUmstellung", "1");
  const auto write = [](const std::string& name, const std::string& text) {
    std::ofstream(GetDataPath(name), std::ios::binary) << text;
  };
  const auto read = [](const std::string& name) {
    std::ifstream in(GetDataPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  write("lieferung.dat", "alt");
  write("lieferung.dat.wdh", "neu");
  write("einzug.dat.wdh", "von einem früheren Abbruch");
  WriteRestoreJournal(GetDataPath(""), {{"lieferung.dat.wdh", "lieferung.dat"}});
  for (int start = 0; start < 2; ++start) {
    CRechnungApp app;
    ASSERT_TRUE(app.InitInstance({}));
    app.ExitInstance();
  }
  EXPECT_EQ(read("lieferung.dat"), "neu");
  for (const char* left : {"lieferung.dat.wdh", "einzug.dat.wdh", kRestoreJournalName})
    EXPECT_FALSE(fs::exists(GetDataPath(left))) << left;
  ASSERT_EQ(ports_.messages.size(), 1u);
  EXPECT_EQ(ports_.messages[0].rfind("<strong>Wiederherstellung abgeschlossen</strong>", 0), 0u);
  fs::remove(GetDataPath("lieferung.dat"));
}

}  // namespace
