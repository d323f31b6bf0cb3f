// The suite installed from its own package: the builder packs the suite's
// description, the self-extracting package is unpacked, and the wizard driven
// page by page installs it. Then every file, desktop entry, the file type, the
// registry values and the uninstall entry are checked, and a second
// installation over it keeps the user's data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "creator/package_builder.h"
#include "fake_suite.h"
#include "install/file_type.h"
#include "install/register_product.h"
#include "platform/msgbox_flags.h"
#include "platform/registry.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "res/aufbaukit_module.h"
#include "screens.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"
#include "ui/setup_app.h"
#include "ui/setup_wizard.h"
#include "ui/theme.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;
using setup_test::ReadFile;

// Runs a shell command line of the test (fixed text, paths of the temporary folder).
int Shell(const std::string& command, std::string* output) {
  const std::string out = testsupport::MakeTempFolder("ausgabe-") + "/out.txt";
  const int rc = std::system((command + " > '" + out + "' 2>&1").c_str());
  if (output) *output = ReadFile(out);
  fs::remove_all(fs::path(out).parent_path());
  return rc;
}

// What the driver saw on the pages.
struct Pages {
  std::string terms, folder, closing;
  bool note = false, folder_enabled = true, autostart_shown = false;
  int saved = 0;
};

// Drives the wizard: accepts the terms, takes the offered folder, finishes.
void DriveWizard(Pages& seen, const std::string& screen_suffix) {
  pui::WhenModal([&seen, screen_suffix](const pui::ModalWindow& m) {
    auto* wizard = dynamic_cast<CSetupWizard*>(m.window);
    if (!wizard) return false;
    seen.terms = wizard->Terms().FindChild(IDC_FIELD2)->Text();
    wizard->Terms().Child<pui::Button>(IDC_FIELD3)->SetCheck(pui::kChecked);
    wizard->Terms().OnCommand(IDC_FIELD3);
    seen.saved += setup_test::SaveScreen(*wizard, "setup-terms" + screen_suffix);
    wizard->OnCommand(pui::kSheetNextId);
    seen.folder = wizard->Folder().FindChild(IDC_LIST)->Text();
    seen.folder_enabled = wizard->Folder().FindChild(IDC_LIST)->IsEnabled();
    seen.note = wizard->Folder().FindChild(IDC_NOTE)->IsVisible();
    seen.saved += setup_test::SaveScreen(*wizard, "setup-folder" + screen_suffix);
    wizard->OnCommand(pui::kSheetNextId);
    seen.closing = wizard->Closing().FindChild(IDC_TEXT2)->Text();
    seen.autostart_shown = wizard->Closing().FindChild(IDC_AUTOSTART)->IsVisible();
    seen.saved += setup_test::SaveScreen(*wizard, "setup-closing" + screen_suffix);
    wizard->OnCommand(pui::kSheetFinishId);
    return true;
  });
}

class SuiteInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::SetResourceModule(&AufbaukitModule());
    root_ = testsupport::MakeTempFolder("suite-");
    info_ = SuitePackageDescription(setup_test::MakeFakeSuite(root_), nullptr);
    info_.Autostart = 1;
    info_.DateiendungRegistrieren = 1;
    info_.Endung = ".vlr";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Builds the package and unpacks the self-extracting file.
  std::string BuildAndUnpack() {
    const PackageResult built = BuildPackage(info_, setup_test::TestPackageSettings(root_));
    EXPECT_TRUE(built.ok) << (sink_.texts.empty() ? "" : sink_.texts.back());
    const std::string unpacked = root_ + "/entpackt";
    std::string out;
    EXPECT_EQ(Shell("sh '" + built.staging_folder + "rechnung.run' --quiet --noexec --target '" + unpacked + "'", &out), 0)
        << out;
    sink_.texts.clear();
    return unpacked;
  }

  std::string root_;
  CSetupInfo info_;
  testsupport::RecordingSink sink_;
};

TEST_F(SuiteInstall, InstallsFromItsOwnPackageAndUpdatesKeepingTheData) {
  const std::string package = BuildAndUnpack();
  ASSERT_TRUE(fs::exists(package + "/info.dat"));
  Pages first;
  DriveWizard(first, "");
  ASSERT_EQ(RunInstaller(package, InstallMode::kUser), 0);
  EXPECT_TRUE(sink_.texts.empty()) << sink_.texts.front();
  EXPECT_EQ(first.saved, 3);
  EXPECT_EQ(first.terms, "Lizenz der Testfirma\nZweite Zeile\n");
  EXPECT_TRUE(first.autostart_shown);
  EXPECT_NE(first.closing.find("Das Startsymbol \"Veltrano Rechnung\" wurde zu Ihrem Desktop hinzugefügt."),
            std::string::npos);

  const std::string home = setup_test::DesktopHome::Home();
  const std::string folder = home + "/.local/opt/Veltrano/Rechnung";
  EXPECT_EQ(first.folder, folder);
  for (const char* f : {"rechnung", "libplatform.so", "libmeldix.so", "libdruckwahl.so", "bg0.jpg", "handbuch/index.htm",
                        "handbuch/bild1.png", "lizenz.txt", "bankblz.dat", "logo.png", "veltrano.png"})
    EXPECT_TRUE(fs::is_regular_file(folder + "/" + f)) << f;
  EXPECT_NE(fs::status(folder + "/rechnung").permissions() & fs::perms::owner_exec, fs::perms::none);
  for (const char* f : {"daten", "finparam.dat", "info.dat", "setup"}) EXPECT_FALSE(fs::exists(folder + "/" + f)) << f;

  // Each desktop entry passes the validator and starts the program in its folder.
  for (const std::string& entry : {MenuEntryPath(info_), DesktopLinkPath(info_), AutostartLinkPath(info_), FileTypeEntryPath(info_)}) {
    std::string out;
    EXPECT_EQ(Shell("desktop-file-validate '" + entry + "'", &out), 0) << entry << "\n" << out;
    const std::string text = ReadFile(entry);
    EXPECT_NE(text.find("Exec=" + folder + "/rechnung"), std::string::npos) << text;
    EXPECT_NE(text.find("Path=" + folder + "/\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Icon=" + folder + "/veltrano.png\n"), std::string::npos) << text;
  }
  EXPECT_EQ(MenuEntryPath(info_), home + "/.local/share/applications/Veltrano/Veltrano-Rechnung.desktop");
  EXPECT_EQ(DesktopLinkPath(info_), home + "/Desktop/Veltrano-Rechnung.desktop");
  EXPECT_EQ(AutostartLinkPath(info_), home + "/.config/autostart/Veltrano-Rechnung.desktop");

  // The file type resolves through the desktop's own tools.
  setup_test::WriteFile(root_ + "/brief.vlr", "Inhalt");
  std::string type, app;
  EXPECT_EQ(Shell("XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype '" + root_ + "/brief.vlr'", &type), 0);
  EXPECT_EQ(type, "application/x-veltrano-vlr\n");
  EXPECT_EQ(Shell("xdg-mime query default application/x-veltrano-vlr", &app), 0);
  EXPECT_EQ(app, FileTypeEntryId(info_) + "\n");

  plat::RegKey profile, uninstall, type_key;
  ASSERT_TRUE(profile.Open(plat::RegHive::CurrentUser, "Software\\Veltrano\\Veltrano Rechnung\\Veltrano Rechnung"));
  EXPECT_EQ(profile.ReadInt("Update"), 1u);
  EXPECT_EQ(profile.ReadString("Path"), folder);
  ASSERT_TRUE(uninstall.Open(plat::RegHive::LocalMachine,
                             "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veltrano Rechnung"));
  EXPECT_EQ(uninstall.ReadString("DisplayName"), "Veltrano Rechnung");
  EXPECT_EQ(uninstall.ReadString("UninstallString"),
            home + "/.local/share/Veltrano/vlui /uninstall:\"Veltrano Rechnung\"");
  ASSERT_TRUE(type_key.Open(plat::RegHive::ClassesRoot, "Veltrano.Veltrano Rechnung\\Shell\\open\\command"));
  EXPECT_EQ(type_key.ReadString(""), folder + "/rechnung /open:\"%1\"");

  // The user works, a new version comes: the data stays, the program is replaced.
  setup_test::WriteFile(folder + "/daten/kunden.dat", "Kunden des Benutzers");
  setup_test::WriteFile(root_ + "/build/release/bin/rechnung", "#!/bin/sh\n# Fassung 2\n");
  const std::string update = BuildAndUnpack();
  Pages second;
  DriveWizard(second, "-update");
  ASSERT_EQ(RunInstaller(update, InstallMode::kUser), 0);
  EXPECT_TRUE(second.note);
  EXPECT_FALSE(second.folder_enabled);
  EXPECT_EQ(second.folder, folder);
  EXPECT_EQ(ReadFile(folder + "/daten/kunden.dat"), "Kunden des Benutzers");
  EXPECT_EQ(ReadFile(folder + "/rechnung"), "#!/bin/sh\n# Fassung 2\n");
}

}  // namespace
