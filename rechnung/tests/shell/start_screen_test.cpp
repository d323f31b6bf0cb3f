// The start screen: nine or eleven icons, a click sending the icon's command,
// and the logo from a file or built in.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "platform/ui/app.h"
#include "platform/ui/list_view.h"
#include "res/rechnung_module.h"
#include "shell_env.h"
#include "testsupport/temp_dir.h"
#include "ui/image_control.h"
#include "views/bitmap_ctrl.h"
#include "views/command_window.h"
#include "views/hauptmenue_dlg.h"

namespace {

namespace pui = plat::ui;

// Checks the start screen's icon list, the commands its clicks send and the choice of its logo, on
// a real view in a shown host window. Make creates the view, and the tests hand notifications
// straight to OnNotify. The commands end up in commands_, which SetUp names as the command window;
// pending events are run before it is read. view_ holds only the newest view, so a test closes the
// old one before it calls Make again.
class StartScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ResetSettings();
    host_.Move({0, 0, 900, 600});
    host_.Show(true);
    views::SetCommandWindow(&commands_);
  }
  // Runs before the fixture's members are destroyed, so the view closes while its host still lives
  // and the command window is unset before commands_ goes.
  void TearDown() override {
    if (view_) view_->CloseView();
    views::SetCommandWindow(nullptr);
    AdminFlag(0);
    plat::SetFixedTime(nullptr);
  }
  CHauptmenueDlg* Make() {
    view_ = new CHauptmenueDlg(host_);
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_EQ(view_->CreateView(IDD_HAUPTMENUE, 128, host_), 1);
    return view_;
  }
  pui::CustomWindow host_;
  shelltest::CommandRecorder commands_;
  CHauptmenueDlg* view_ = nullptr;
};

TEST_F(StartScreenTest, NineIconsOrElevenWithTheAdministrationFlag) {
  struct Expected {
    const char* text;
    int image;
    int command;
  } all[] = {{"Kunden", 9, 32772},           {"Artikel", 5, 32792},        {"Rechnungsjournal", 0, 32808},
             {"Zahlungsprotokoll", 7, 32843}, {"Mahnung-Manager", 1, 32847}, {"Statistik", 11, 32891},
             {"Lastschrifteinzug", 4, 32905}, {"Kundenliste", 6, 32980},    {"Grundeinstellung", 2, 32784},
             {"Lieferungen", 3, 32943},       {"Administration", 10, 32927}};
  for (int admin : {0, 1}) {
    AdminFlag(admin);
    pui::ListView* list = Make()->Icons();
    ASSERT_NE(list, nullptr);
    // The flag only adds rows at the end: the first nine are the same either way, so one table
    // serves both rounds.
    ASSERT_EQ(list->ItemCount(), admin ? 11 : 9);
    for (int i = 0; i < list->ItemCount(); ++i) {
      EXPECT_EQ(list->ItemText(i, 0), all[i].text);
      EXPECT_EQ(list->ItemImage(i, 0), all[i].image);
      EXPECT_EQ(list->ItemParam(i), all[i].command);
    }
    view_->CloseView();
    // Cleared so that TearDown does not close the same view a second time.
    view_ = nullptr;
  }
}

TEST_F(StartScreenTest, AClickOnAnIconSendsItsCommandAndEmptySpaceNothing) {
  pui::ListView* list = Make()->Icons();
  ASSERT_NE(list, nullptr);
  pui::Notification empty{pui::Notify::kItemClick, IDC_HAUPTMENUE_ICONS, list};
  // Item -1 stands for a click that hit no icon.
  empty.item = -1;
  view_->OnNotify(empty);
  pui::ProcessPendingEvents();
  EXPECT_TRUE(commands_.commands.empty());

  // The icon is both selected and named in the notification. Row 2 is "Rechnungsjournal", hence
  // command 32808.
  list->SetItemState(2, pui::kItemSelected, pui::kItemSelected);
  pui::Notification click{pui::Notify::kItemClick, IDC_HAUPTMENUE_ICONS, list};
  click.item = 2;
  view_->OnNotify(click);
  pui::ProcessPendingEvents();
  EXPECT_EQ(commands_.commands, std::vector<int>{32808});
}

TEST_F(StartScreenTest, TheLogoComesFromTheFileWhileItExists) {
  testsupport::TempDir dir("logo-");
  const std::string logo = dir.path() + "/logo.png";
  std::filesystem::copy_file(SHELL_ART_DIR "/logo.png", logo);
  CRechnungSettings().Set(settings::kScreenlogo, logo);
  Make();
  EXPECT_NE(view_->FileLogo(), nullptr);
  EXPECT_EQ(view_->BuiltInLogo(), nullptr);
  view_->CloseView();

  // The setting still names the path; only the file is gone, and that alone makes the next view
  // use the built-in logo.
  std::filesystem::remove(logo);
  Make();
  ASSERT_NE(view_->BuiltInLogo(), nullptr);
  EXPECT_EQ(view_->FileLogo(), nullptr);
  EXPECT_FALSE(view_->BuiltInLogo()->Bitmap().IsNull());
}

}  // namespace
