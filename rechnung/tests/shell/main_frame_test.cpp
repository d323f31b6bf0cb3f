// The main window: module switching and the "&Zurück" path, backup and restore
// through the commands, the lock, the screen logo and a picture of the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/main_frame.h"
#include "app/module_table.h"
#include "app/rechnung_app.h"
#include "app/screen_logo_dlg.h"
#include "core/backup.h"
#include "core/data_path.h"
#include "data/settings_rechnung.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/window_close.h"
#include "shell_env.h"
#include "test_views.h"
#include "testsupport/faults.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"
#include "ui/file_dialogs.h"
#include "ui/main_child_frame.h"
#include "views/hauptmenue_dlg.h"

namespace {

namespace pui = plat::ui;
namespace fs = std::filesystem;

// Global because the view factories registered below capture nothing. It keeps the id passed to
// the factory last called.
int g_last_record = -2;

// Answers the file dialogs with one path.
class FixedChooser : public ui::IFileChooser {
 public:
  // Installs itself as the program's file chooser and removes itself in the destructor, so it must
  // stay alive until the command that opens the dialog has returned.
  explicit FixedChooser(std::string path) : path_(std::move(path)) { ui::SetFileChooser(this); }
  ~FixedChooser() override { ui::SetFileChooser(nullptr); }
  std::vector<std::string> Open(const pui::FileDialogOptions&) override { return {path_}; }
  std::optional<std::string> Save(const pui::FileDialogOptions&) override { return path_; }

 private:
  std::string path_;
};

// Binary mode keeps the bytes unchanged for comparison. A file that cannot be opened gives an
// empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Creates the parent folders first, so a test can write into a subfolder that is not there yet.
void WriteAll(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ResetSettings();
    shelltest::WriteSetting("MwStUmstellung", "1");
    fs::copy_file(SHELL_ART_DIR "/bg0.jpg", GetProgramDir() + "bg0.jpg", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(app_.InitInstance({}));
    // Made after InitInstance and dropped before ExitInstance in TearDown, so it catches messages
    // while the program runs but not those of its start or end.
    plain_ = std::make_unique<testsupport::RecordingSink>();  // the backup's own file messages
    frame_ = app_.MainFrame();
    frame_->Move({0, 0, 1024, 700});
    pui::ProcessPendingEvents();
  }
  void TearDown() override {
    plain_.reset();
    app_.ExitInstance();
    // Clears the fixed time so that it does not carry over into the next test.
    plat::SetFixedTime(nullptr);
  }
  shelltest::ShellRecorder ports_;
  CRechnungApp app_;
  std::unique_ptr<testsupport::RecordingSink> plain_;
  CMainFrame* frame_ = nullptr;
};

TEST_F(MainFrameTest, TheShownModuleKeepsItsViewAndEveryModuleOpensItsView) {
  ui::CFrameView* start = frame_->ChildFrame()->View();
  ASSERT_NE(dynamic_cast<CHauptmenueDlg*>(start), nullptr);
  EXPECT_EQ(frame_->CurrentMenu().Items().id, 128);
  EXPECT_EQ(frame_->ChildFrame()->ToolBarId(), 128);
  EXPECT_EQ(frame_->ShowModule(4), 1);
  // Showing the module already on screen must not rebuild it, so the very same view object is
  // expected.
  EXPECT_EQ(frame_->ChildFrame()->View(), start);
  // 0 and 12 lie just outside the valid numbers 1 to 11. Both are refused, and the current module
  // and view stay as they were.
  for (int n : {0, 12}) {
    EXPECT_EQ(frame_->ShowModule(n), 0) << n;
    EXPECT_EQ(frame_->CurrentModule(), 4);
    EXPECT_EQ(frame_->ChildFrame()->View(), start);
  }
  EXPECT_TRUE(frame_->RouteUpdate(32905).enabled);  // "&Lastschrifteinzug"
  EXPECT_TRUE(frame_->RouteUpdate(32976).enabled);
  // Starts from module 4, so each step is a real change, including the one from 3 to 4. The old
  // view is only compared by address afterwards, because it no longer belongs to the frame.
  for (int n = 1; n <= 11; ++n) {
    ui::CFrameView* before = frame_->ChildFrame()->View();
    frame_->ShowModule(n);
    EXPECT_EQ(frame_->CurrentModule(), n);
    EXPECT_NE(frame_->ChildFrame()->View(), nullptr) << n;
    EXPECT_NE(frame_->ChildFrame()->View(), before) << n;
    pui::ProcessPendingEvents();
  }
}

TEST_F(MainFrameTest, BackLeadsToTheModuleOfTheCustomerJumpOnceThenHome) {
  // Test views take the place of modules 1 and 8, so the record id passed on by the frame can be
  // seen.
  for (int n : {1, 8})
    RegisterModuleView(n, [](pui::Window& f, int id) {
      g_last_record = id;
      return std::make_unique<shelltest::TestView>(f);
    });
  EXPECT_TRUE(frame_->RouteCommand(32905));
  EXPECT_EQ(frame_->CurrentModule(), 8);
  // Opens customer 17 and remembers module 8 as the place to return to. The first step back uses
  // that up and leaves ReturnModule at 0, so the second one goes to module 4.
  frame_->ShowCustomer(17, 8);
  EXPECT_EQ(frame_->CurrentModule(), 1);
  EXPECT_EQ(g_last_record, 17);
  frame_->RouteCommand(ID_ZURUECK);
  EXPECT_EQ(frame_->CurrentModule(), 8);
  EXPECT_EQ(frame_->ReturnModule(), 0);
  frame_->RouteCommand(ID_ZURUECK);
  EXPECT_EQ(frame_->CurrentModule(), 4);
  EXPECT_NE(dynamic_cast<CHauptmenueDlg*>(frame_->ChildFrame()->View()), nullptr);
}

TEST_F(MainFrameTest, BackupThenRestoreGivesTheSameFilesAndEndsTheProgram) {
  const std::string data = GetDataPath("");
  // The length of 12 is given because the text holds a zero byte, where a plain literal would end
  // and lose the last two bytes. The ü counts as two bytes in UTF-8.
  WriteAll(data + "kunden.dat", std::string("\x01\x02 Müller\0\xff", 12));
  WriteAll(data + "unter/artikel.dat", std::string(5000, 'a'));
  const std::string kunden = ReadAll(data + "kunden.dat");
  const std::string ini = ReadAll(data + "data.ini");
  testsupport::TempDir dir("sicherung-");
  const std::string bkp = dir.path() + "/rechnung.bkp";
  FixedChooser chooser(bkp);

  frame_->RouteCommand(ID_DATEN_SICHERN);
  ASSERT_EQ(ports_.messages.size(), 1u);
  EXPECT_TRUE(shelltest::IsMessage(ports_.messages[0], 239));
  EXPECT_NE(ports_.messages[0].find(bkp), std::string::npos);

  // One file is altered and one in a subfolder deleted, so the restore has to overwrite the first
  // and create the second again.
  WriteAll(data + "kunden.dat", "verändert");
  fs::remove(data + "unter/artikel.dat");
  frame_->RouteCommand(ID_DATEN_WIEDERHERSTELLEN);
  // The backup left one message, and the restore adds two: the question, which names the date of
  // the backup, and the report that it is done.
  ASSERT_EQ(ports_.messages.size(), 3u);
  EXPECT_TRUE(shelltest::IsMessage(ports_.messages[1], 242));
  EXPECT_NE(ports_.messages[1].find("15.06.2026"), std::string::npos);
  EXPECT_TRUE(shelltest::IsMessage(ports_.messages[2], 240));
  EXPECT_EQ(ReadAll(data + "kunden.dat"), kunden);
  EXPECT_EQ(ReadAll(data + "unter/artikel.dat"), std::string(5000, 'a'));
  EXPECT_EQ(ReadAll(data + "data.ini"), ini);
  // The exit is not complete when the command returns, so the pending events are processed before
  // it is checked.
  pui::ProcessPendingEvents();
  EXPECT_TRUE(frame_->ExitRequested());
  EXPECT_EQ(ports_.quits, 1);
}

TEST_F(MainFrameTest, ForeignOrNoBackupIsRefusedBeforeAnyQuestion) {
  testsupport::TempDir dir("fremd-");
  const std::string foreign = dir.path() + "/fremd.bkp";
  // A proper backup made with 7 as its last argument is refused as foreign with message 243, while
  // plain text is no backup at all and gives 244.
  ASSERT_EQ(CBackup().Create(GetDataPath(""), foreign, 7), 1);
  const std::string junk = dir.path() + "/kein.bkp";
  WriteAll(junk, "Das ist keine Sicherung.");
  struct Case {
    std::string path;
    int message;
  } cases[] = {{foreign, 243}, {junk, 244}};
  for (const Case& c : cases) {
    ports_.messages.clear();
    FixedChooser chooser(c.path);
    frame_->RouteCommand(ID_DATEN_WIEDERHERSTELLEN);
    // Exactly one message means that the refusal came without the question whether to restore.
    ASSERT_EQ(ports_.messages.size(), 1u) << c.path;
    EXPECT_TRUE(shelltest::IsMessage(ports_.messages[0], c.message)) << c.path;
  }
  pui::ProcessPendingEvents();
  EXPECT_FALSE(frame_->ExitRequested());
}

// A backup this user may not open (another member's, saved for him alone) is
// named with its file error and not called a file that is no backup.
TEST_F(MainFrameTest, ABackupThatCannotBeOpenedShowsItsFileErrorAndNoOther) {
  testsupport::TempDir dir("gesperrt-");
  const std::string bkp = dir.path() + "/rechnung.bkp";
  ASSERT_EQ(CBackup().Create(GetDataPath(""), bkp, 8), 1);
  fs::permissions(bkp, fs::perms::none);
  // Drops whatever creating the backup may have reported, so the comparison below sees just the
  // messages of the restore.
  plain_->texts.clear();
  FixedChooser chooser(bkp);
  {
    testsupport::FilePermissionsHeld held;
    // Removing the file's permissions has no effect on a process running as root, so the test must
    // not go on unless they really apply.
    ASSERT_TRUE(held.held());
    frame_->RouteCommand(ID_DATEN_WIEDERHERSTELLEN);
  }
  // The file error goes to the plain message sink, so the list of the program's numbered messages
  // has to stay empty.
  EXPECT_EQ(ports_.messages, std::vector<std::string>{});
  EXPECT_EQ(plain_->texts, std::vector<std::string>{"Der folgende Fehler ist aufgetreten:\nZugriff verweigert\n" + bkp});
  pui::ProcessPendingEvents();
  EXPECT_FALSE(frame_->ExitRequested());
}

// The window manager's close ends the program as "&Beenden" does, whichever
// view is shown, the article view among them: the view is dropped and the
// program's exit is reached.
TEST_F(MainFrameTest, TheWindowManagersCloseEndsTheProgramFromEveryView) {
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    // One program object is closed eleven times, so the count starts at 0 in each round and the 1
    // expected below belongs to this close alone.
    ports_.quits = 0;
    frame_->Show(true);
    frame_->ShowModule(n);
    pui::ProcessPendingEvents();
    ASSERT_EQ(frame_->CurrentModule(), n);
    EXPECT_TRUE(pui::CloseAsWindowManager(*frame_));
    pui::ProcessPendingEvents();
    EXPECT_EQ(ports_.quits, 1);
    EXPECT_TRUE(frame_->ExitRequested());
    // Closing leaves module 0 and no view. The next round builds its view from that state.
    EXPECT_EQ(frame_->CurrentModule(), 0);
    EXPECT_EQ(frame_->ChildFrame()->View(), nullptr);
  }
}

TEST_F(MainFrameTest, LockEndsTheProgramOnlyWhenThePromptIsCancelled) {
  frame_->RouteCommand(ID_ABSCHLIESSEN);
  pui::ProcessPendingEvents();
  EXPECT_EQ(ports_.prompts, 1);
  EXPECT_FALSE(frame_->ExitRequested());
  // The first prompt was accepted and the program went on. This one is cancelled, which ends it
  // and drops the shown module.
  ports_.password_answer = false;
  frame_->RouteCommand(ID_ABSCHLIESSEN);
  pui::ProcessPendingEvents();
  EXPECT_TRUE(frame_->ExitRequested());
  EXPECT_EQ(frame_->CurrentModule(), 0);
}

// Presses a button of the screen-logo dialog when it shows.
void PressInLogoDialog(int button) {
  // Must be called before the command that opens the dialog, because that command returns only
  // after the dialog has closed. Returning false for another window leaves that one alone.
  pui::WhenModal([button](const pui::ModalWindow& m) {
    auto* dlg = dynamic_cast<CScreenLogoDlg*>(m.window);
    if (!dlg) return false;
    dlg->OnCommand(button);
    return true;
  });
}

TEST_F(MainFrameTest, ScreenLogoChangesOnlyWithADifferentPath) {
  // Gives the dialog a known path to start from: OK leaves it as it is and no message comes, while
  // the standard button empties it, which counts as a change.
  CRechnungSettings().Set(settings::kScreenlogo, "/tmp/logo.jpg");
  PressInLogoDialog(1);  // OK with the path unchanged
  frame_->RouteCommand(ID_BILDSCHIRMLOGO);
  EXPECT_TRUE(ports_.messages.empty());
  PressInLogoDialog(IDC_SCREENLOGO_STANDARD);
  frame_->RouteCommand(ID_BILDSCHIRMLOGO);
  EXPECT_EQ(CRechnungSettings().Get(settings::kScreenlogo), "");
  ASSERT_EQ(ports_.messages.size(), 1u);
  EXPECT_TRUE(shelltest::IsMessage(ports_.messages[0], 250));
  pui::ProcessPendingEvents();
  EXPECT_TRUE(frame_->ExitRequested());  // the message was answered with OK
}

TEST_F(MainFrameTest, PictureOfTheStartScreen) {
  // Paints the window and handles what is pending before the picture is taken. The test then
  // checks that the picture file exists, not what it shows.
  frame_->UpdateNow();
  pui::ProcessPendingEvents();
  const std::string path = shelltest::SaveScreenshot(*frame_, "main_window.png");
  EXPECT_TRUE(fs::exists(path));
}

}  // namespace
