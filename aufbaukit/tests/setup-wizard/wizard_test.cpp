// The installation wizard: Next on the terms page only with the terms
// accepted, cancelling there leaves no trace, a second installation keeps its
// folder and shows the note, and a failed copy, or a program that cannot be
// started, leaves only Cancel.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop_home.h"
#include "install/register_product.h"
#include "platform/msgbox_flags.h"
#include "platform/registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "res/aufbaukit_module.h"
#include "screens.h"
#include "setup/setup_info.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"
#include "ui/setup_app.h"
#include "ui/setup_wizard.h"
#include "ui/theme.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;

// The package folder holds one file, "probe", and an "info.dat" saved from the same info_ that
// gives the tests their registry and entry paths, so both sides agree on the names. "probe" is
// plain text, so an installation that gets as far as copying ends in the error.
class Wizard : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::SetResourceModule(&AufbaukitModule());
    package_ = testsupport::MakeTempFolder("paket-");
    info_.SetName("Probe");
    info_.Installationsverzeichnis = "C:\\Programme\\Veltrano\\Probe";
    // The path is that of the building machine; the package holds the file under its last part,
    // "probe". Target -1 is the installation folder itself.
    info_.Datei[0] = {"C:\\Quellen\\probe", -1, 1};
    setup_test::WriteFile(package_ + "/probe", "programm");
    ASSERT_TRUE(info_.SaveFile(package_ + "/info.dat"));
  }
  void TearDown() override { fs::remove_all(package_); }
  bool Registered() const {
    plat::RegKey key;
    return key.Open(plat::RegHive::CurrentUser, ProfileKeyPath(info_)) ||
           key.Open(plat::RegHive::LocalMachine, UninstallKeyPath(info_));
  }

  std::string package_;
  CSetupInfo info_;
  testsupport::RecordingSink sink_;
};

TEST_F(Wizard, NextOnTheTermsPageNeedsTheTermsAccepted) {
  CSetupWizardModel model(info_, package_, InstallMode::kUser);
  CSetupWizard wizard(model, "");
  // Each start value is the opposite of what is expected, or -1, so a handler that does not run
  // fails the test.
  bool enabled_at_start = true, enabled_after = false, saved = false;
  int page_after_refused_next = -1, page_after_next = -1;
  std::string terms;
  // The handler has to be set before DoModal, which returns only when the wizard closes; the whole
  // dialogue is played inside it. False passes over a window that is not this wizard.
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &wizard) return false;
    enabled_at_start = wizard.FindChild(pui::kSheetNextId)->IsEnabled();
    terms = wizard.Terms().FindChild(IDC_FIELD2)->Text();
    saved = setup_test::SaveScreen(wizard, "setup-terms-builtin");
    wizard.OnCommand(pui::kSheetNextId);  // as a stray Enter would
    page_after_refused_next = wizard.ActiveIndex();
    wizard.Terms().Child<pui::Button>(IDC_FIELD3)->SetCheck(pui::kChecked);
    wizard.Terms().OnCommand(IDC_FIELD3);
    enabled_after = wizard.FindChild(pui::kSheetNextId)->IsEnabled();
    wizard.OnCommand(pui::kSheetNextId);
    page_after_next = wizard.ActiveIndex();
    // Without this DoModal would go on waiting. Page 1 has only been opened, so nothing has been
    // copied yet.
    wizard.OnCommand(plat::kIdCancel);
    return true;
  });
  wizard.DoModal();
  EXPECT_TRUE(saved);
  EXPECT_FALSE(enabled_at_start);
  EXPECT_EQ(page_after_refused_next, 0);
  EXPECT_TRUE(enabled_after);
  EXPECT_EQ(page_after_next, 1);
  EXPECT_EQ(terms.rfind("Nutzungsbedingungen\n", 0), 0u);  // the package has no "lizenz.txt"
}

TEST_F(Wizard, CancellingOnTheTermsPageWritesNothing) {
  const std::string home = setup_test::DesktopHome::Home();
  pui::WhenModal([&](const pui::ModalWindow& m) {
    // RunInstaller makes its own wizard, so it is recognised by its type instead of its address.
    // The cancel is posted, to be handled after this handler has returned.
    auto* wizard = dynamic_cast<CSetupWizard*>(m.window);
    if (!wizard) return false;
    pui::PostCommand(*wizard, plat::kIdCancel);
    return true;
  });
  EXPECT_EQ(RunInstaller(package_, InstallMode::kUser), 0);
  EXPECT_FALSE(fs::exists(home + "/.local/opt/Veltrano/Probe"));
  EXPECT_FALSE(fs::exists(MenuEntryPath(info_)));
  EXPECT_FALSE(fs::exists(DesktopLinkPath(info_)));
  EXPECT_FALSE(Registered());
  EXPECT_TRUE(sink_.texts.empty());
}

TEST_F(Wizard, AMissingInfoFileEndsWithMessage108) {
  fs::remove(package_ + "/info.dat");
  EXPECT_EQ(RunInstaller(package_, InstallMode::kUser), 1);
  ASSERT_EQ(sink_.texts.size(), 1u);
  // rfind from position 0 can match only at the very start, so this checks the beginning and
  // leaves the rest of the text open.
  EXPECT_EQ(sink_.texts[0].rfind("Die SetupInfo-Datei wurde nicht gefunden", 0), 0u);
}

TEST_F(Wizard, ASecondInstallationShowsItsFolderDisabledWithTheNote) {
  CSetupWizardModel first(info_, package_, InstallMode::kUser);
  // Asked before the profile key exists. The Windows path in info_ becomes a folder under the
  // user's home: "C:\Programme\Veltrano\Probe" gives ".local/opt/Veltrano/Probe".
  const CSetupWizardModel::FolderView fresh = first.OpenFolderPage();
  EXPECT_EQ(fresh.folder, setup_test::DesktopHome::Home() + "/.local/opt/Veltrano/Probe");
  EXPECT_TRUE(fresh.folder_enabled);
  EXPECT_FALSE(fresh.installed_before);
  EXPECT_EQ(fresh.label, "Probe-Installation läuft...");

  plat::RegKey key;
  ASSERT_TRUE(key.Create(plat::RegHive::CurrentUser, ProfileKeyPath(info_)));
  // The test installs nothing in "/srv/probe"; the "Path" value alone makes the next model treat
  // the product as installed before.
  ASSERT_TRUE(key.WriteString("Path", "/srv/probe"));
  CSetupWizardModel again(info_, package_, InstallMode::kUser);
  CSetupWizard wizard(again, "");
  bool note = false, field_enabled = true, instructions = true;
  std::string field;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &wizard) return false;
    wizard.SetActivePage(1);
    note = wizard.Folder().FindChild(IDC_NOTE)->IsVisible();
    instructions = wizard.Folder().FindChild(IDC_TEXT1)->IsVisible();
    field = wizard.Folder().FindChild(IDC_LIST)->Text();
    field_enabled = wizard.Folder().FindChild(IDC_LIST)->IsEnabled();
    setup_test::SaveScreen(wizard, "setup-folder-installed-before");
    wizard.OnCommand(plat::kIdCancel);
    return true;
  });
  wizard.DoModal();
  EXPECT_TRUE(note);
  EXPECT_FALSE(instructions);
  EXPECT_FALSE(field_enabled);
  EXPECT_EQ(field, "/srv/probe");
  // Left in place, the key would make a later test's fresh installation look like a second one.
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Veltrano");
}

// A folder that cannot be made, and a program that is copied but cannot be
// started (the launchers would start nothing), end the same way: the error,
// message 122, only Cancel left, nothing registered.
TEST_F(Wizard, AFailedCopyLeavesOnlyCancel) {
  // A plain file stands where a folder is needed, so making "datei/unter" fails even for root,
  // whom file permissions would not stop.
  setup_test::WriteFile(package_ + "/datei", "x");
  const struct {
    std::string folder;
    std::string error;
  } cases[] = {
      {package_ + "/datei/unter", "Fehler beim Anlegen des Verzeichnisses\n" + package_ + "/datei/unter."},
      {package_ + "/ziel", "Fehler beim Kopieren der Datei probe"},  // "probe" is no program
  };
  for (const auto& c : cases) {
    sink_.texts.clear();
    CSetupWizardModel model(info_, package_, InstallMode::kUser);
    CSetupWizard wizard(model, "");
    bool back = true, next = true;
    int page = -1;
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (m.window != &wizard) return false;
      wizard.SetActivePage(1);
      wizard.Folder().FindChild(IDC_LIST)->SetText(c.folder);
      // The copy runs within this call, so the page and both buttons can be read straight after
      // it.
      wizard.OnCommand(pui::kSheetNextId);
      page = wizard.ActiveIndex();
      back = wizard.FindChild(pui::kSheetBackId)->IsEnabled();
      next = wizard.FindChild(pui::kSheetNextId)->IsEnabled();
      // Return in the folder field presses no greyed Next: nothing runs again.
      wizard.Folder().FindChild(IDC_LIST)->SetFocus();
      wizard.OnKeyDown(pui::kKeyReturn, 0);
      wizard.OnCommand(plat::kIdCancel);
      return true;
    });
    wizard.DoModal();
    // Run after the failure as well, so that the check of Registered() covers the closing step
    // too.
    model.Finish();
    EXPECT_EQ(page, 1) << c.folder;
    EXPECT_FALSE(back) << c.folder;
    EXPECT_FALSE(next) << c.folder;
    // Exactly two: had Return started the copy again, its messages would be counted too. The
    // ASSERT also guards the indexing below.
    ASSERT_EQ(sink_.texts.size(), 2u) << c.folder;
    EXPECT_EQ(sink_.texts[0], c.error);
    EXPECT_EQ(sink_.texts[1].rfind("Beim Kopieren der Dateien ist ein Fehler aufgetreten.", 0), 0u);
    EXPECT_FALSE(Registered()) << c.folder;
  }
}

}  // namespace
