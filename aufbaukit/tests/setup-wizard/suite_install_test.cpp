// The suite installed from its own package: the builder packs the suite's
// description, the self-extracting package is unpacked, and the wizard driven
// page by page installs it. Then every file, desktop entry, the file type, the
// registry values and the uninstall entry are checked, and a second
// installation over it keeps the user's data. A broken "info.dat" installs
// nothing; the administrator's installation serves every user.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "creator/package_builder.h"
#include "fake_suite.h"
#include "install/file_type.h"
#include "install/install_paths.h"
#include "install/register_product.h"
#include "platform/msgbox_flags.h"
#include "platform/registry.h"
#include "platform/shared_folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "res/aufbaukit_module.h"
#include "screens.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"
#include "ui/setup_app.h"
#include "ui/setup_wizard.h"
#include "ui/theme.h"
#include "wizard_driver.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;
using setup_test::DriveWizard;
using setup_test::Pages;
using setup_test::ReadFile;
using setup_test::Shell;

class SuiteInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::SetResourceModule(&AufbaukitModule());
    plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Veltrano");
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
  ASSERT_EQ(fs::file_size(package + "/info.dat"), 22300u);
  Pages first;
  DriveWizard(first, "");
  ASSERT_EQ(RunInstaller(package, InstallMode::kUser), 0);
  EXPECT_TRUE(sink_.texts.empty()) << sink_.texts.front();
  EXPECT_EQ(first.saved, 3);
  EXPECT_EQ(first.terms, "Lizenz der Testfirma\nZweite Zeile\n");
  EXPECT_TRUE(first.autostart_shown);
  EXPECT_EQ(first.header_gap, 0);  // the header picture spans the whole sheet
  EXPECT_NE(first.closing.find("Das Startsymbol \"Veltrano Rechnung\" wurde zu Ihrem Desktop hinzugefügt."),
            std::string::npos);

  const std::string home = setup_test::DesktopHome::Home();
  const std::string folder = home + "/.local/opt/Veltrano/Rechnung";
  EXPECT_EQ(first.folder, folder);
  for (const char* f : {"rechnung", "libplatform.so", "libplatform_print.so", "libplatform_net.so", "libmeldix.so",
                        "libdruckwahl.so", "bg0.jpg", "musterlogo.gif",
                        "handbuch/index.htm", "handbuch/bild1.png", "lizenz.txt", "bankblz.dat", "finblz.dat",
                        "finblz-copyright.txt", "logo.png", "veltrano.png"})
    EXPECT_TRUE(fs::is_regular_file(folder + "/" + f)) << f;
  EXPECT_NE(fs::status(folder + "/rechnung").permissions() & fs::perms::owner_exec, fs::perms::none);
  // The data folder is made empty; the user's data of the build machine stays there.
  EXPECT_TRUE(fs::is_directory(folder + "/daten"));
  EXPECT_TRUE(fs::is_empty(folder + "/daten"));
  // It holds customers' accounts and the password's hash: the user's alone.
  EXPECT_EQ(fs::status(folder + "/daten").permissions(), fs::perms(0700));
  for (const char* f : {"finparam.dat", "muster600.gif", "info.dat", "setup"}) EXPECT_FALSE(fs::exists(folder + "/" + f)) << f;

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
  // The package brings no uninstaller, so no uninstall entry points at one.
  EXPECT_FALSE(uninstall.Open(plat::RegHive::LocalMachine, UninstallKeyPath(info_)));
  ASSERT_TRUE(type_key.Open(plat::RegHive::ClassesRoot, "Veltrano.Veltrano Rechnung\\Shell\\open\\command"));
  EXPECT_EQ(type_key.ReadString(""), folder + "/rechnung /open:\"%1\"");

  // The user works, a new version comes, now with an uninstaller: the data
  // stays, the program is replaced, and the uninstall entry starts the copy.
  setup_test::WriteFile(folder + "/daten/kunden.dat", "Kunden des Benutzers");
  setup_test::WriteFile(root_ + "/build/release/bin/rechnung", "#!/bin/sh\n# Fassung 2\n");
  setup_test::WriteProgram(root_ + "/vlui/vlui", "vlui");
  const std::string update = BuildAndUnpack();
  Pages second;
  DriveWizard(second, "-update");
  ASSERT_EQ(RunInstaller(update, InstallMode::kUser), 0);
  EXPECT_TRUE(second.note);
  EXPECT_FALSE(second.folder_enabled);
  EXPECT_EQ(second.folder, folder);
  EXPECT_EQ(ReadFile(folder + "/daten/kunden.dat"), "Kunden des Benutzers");
  EXPECT_EQ(fs::status(folder + "/daten").permissions(), fs::perms(0700));
  EXPECT_EQ(ReadFile(folder + "/rechnung"), "#!/bin/sh\n# Fassung 2\n");
  ASSERT_TRUE(uninstall.Open(plat::RegHive::LocalMachine, UninstallKeyPath(info_)));
  EXPECT_EQ(uninstall.ReadString("DisplayName"), "Veltrano Rechnung");
  EXPECT_EQ(uninstall.ReadString("UninstallString"),
            home + "/.local/share/Veltrano/vlui /uninstall:\"Veltrano Rechnung\"");
  EXPECT_TRUE(fs::is_regular_file(home + "/.local/share/Veltrano/vlui"));
  plat::RegDeleteKey(plat::RegHive::LocalMachine, "Software\\Microsoft");
}

// Cancels a wizard that the installer opens all the same, so that a package
// that should have been refused fails the test instead of waiting for a
// driver. Once the case is over (*live false) it lets every window be.
void CancelAnyWizard(const std::shared_ptr<bool>& live) {
  pui::WhenModal([live](const pui::ModalWindow& m) {
    if (!*live) return true;
    auto* wizard = dynamic_cast<CSetupWizard*>(m.window);
    if (!wizard) return false;
    pui::PostCommand(*wizard, plat::kIdCancel);
    return true;
  });
}

// An "info.dat" of any length but its own, cut short or grown, or one without
// a product name, one that would put the program elsewhere than the launchers
// look or leave out a library beside it, or a package without the program,
// installs nothing: message 108, no folder, no desktop entry, no registry value.
TEST_F(SuiteInstall, ABrokenInfoFileIsRefusedWithMessage108) {
  const std::string package = BuildAndUnpack();
  const std::string whole = ReadFile(package + "/info.dat");
  auto changed = [&](const char* name, const std::function<void(CSetupInfo&)>& change) {
    CSetupInfo info;
    EXPECT_TRUE(info.LoadFile(package + "/info.dat"));
    change(info);
    EXPECT_TRUE(info.SaveFile(root_ + "/" + name));
    return ReadFile(root_ + "/" + name);
  };
  ASSERT_EQ(FileNamePart(info_.Datei[1].Pfad), "libplatform.so");
  const struct {
    const char* what;
    std::string bytes;
    const char* removed;  // a file taken out of the package first, or nullptr
  } cases[] = {
      {"leer", "", nullptr},
      {"nach 100 Bytes abgeschnitten", whole.substr(0, 100), nullptr},
      {"vor den Dateien abgeschnitten", whole.substr(0, 1057), nullptr},
      // Entry 0's target reads as 0: the program would land in "handbuch/".
      {"im Ziel des Programms abgeschnitten", whole.substr(0, 1257), nullptr},
      // Only the program, none of the libraries beside it.
      {"hinter dem Ziel des Programms abgeschnitten", whole.substr(0, 1258), nullptr},
      {"nach 1 Byte abgeschnitten", whole.substr(0, 1), nullptr},
      // Cut among the entries: the program and the libraries before the cut
      // would install, those behind it not.
      {"nach 2400 Bytes abgeschnitten", whole.substr(0, 2400), nullptr},
      // A library's target reads as 0: it would land in "handbuch/".
      {"nach 2469 Bytes abgeschnitten", whole.substr(0, 2469), nullptr},
      {"nach 4287 Bytes abgeschnitten", whole.substr(0, 4287), nullptr},
      // Only the reserved zeros at the end are missing.
      {"um das letzte Byte gekürzt", whole.substr(0, 22299), nullptr},
      {"um ein Byte verlängert", whole + std::string(1, '\0'), nullptr},
      {"ohne Programmnamen", changed("ohne-namen.dat", [](CSetupInfo& i) { i.SetName(""); }), nullptr},
      {"ohne eine Bibliothek", changed("ohne-bibliothek.dat", [](CSetupInfo& i) { i.Datei[1].Pfad.clear(); }), nullptr},
      {"ohne das Programm", whole, "rechnung"},
  };
  for (const auto& c : cases) {
    setup_test::WriteFile(package + "/info.dat", c.bytes);
    if (c.removed) fs::remove(package + "/" + c.removed);
    sink_.texts.clear();
    // Refused before the wizard opens.
    const auto live = std::make_shared<bool>(true);
    CancelAnyWizard(live);
    EXPECT_EQ(RunInstaller(package, InstallMode::kUser), 1) << c.what;
    *live = false;
    ASSERT_EQ(sink_.texts.size(), 1u) << c.what;
    EXPECT_EQ(sink_.texts[0].rfind("Die SetupInfo-Datei wurde nicht gefunden oder ist fehlerhaft.", 0), 0u) << c.what;
    const std::string home = setup_test::DesktopHome::Home();
    EXPECT_FALSE(fs::exists(home + "/.local/opt")) << c.what;
    EXPECT_FALSE(fs::exists(home + "/.local/share/applications")) << c.what;
    EXPECT_FALSE(fs::exists(DesktopLinkPath(info_))) << c.what;
    plat::RegKey profile;
    EXPECT_FALSE(profile.Open(plat::RegHive::CurrentUser, "Software\\Veltrano")) << c.what;
  }
}

// A user of the machine made for the test, with a home of his own.
struct MachineUser {
  const char* name;
  const char* group;  // useradd's group options: "users", or one of the user's own
  std::string home;
};

// The probe programs of the machine installation's users, copied with their
// libraries into the installed folder (the build folder may lie where only
// root can enter), named by MACHINE_USER_PROBE (the program's work) and
// MACHINE_BANK_PROBE (the banking library's account manager).
struct Probes {
  std::string program, bank;
};

Probes InstallProbes(const std::string& folder) {
  Probes probes;
  for (const auto& [variable, path] : {std::pair{"MACHINE_USER_PROBE", &probes.program},
                                       std::pair{"MACHINE_BANK_PROBE", &probes.bank}}) {
    const char* built_probe = std::getenv(variable);
    if (!built_probe) continue;
    const fs::path built(built_probe);
    for (const auto& entry : fs::directory_iterator(built.parent_path()))
      if (entry.path().extension() == ".so")
        fs::copy_file(entry.path(), folder + "/" + entry.path().filename().string(), fs::copy_options::overwrite_existing);
    *path = folder + "/" + built.filename().string();
    fs::copy_file(built, *path, fs::copy_options::overwrite_existing);
  }
  return probes;
}

// Runs one probe's tests as the user, from his home, by the probe's path: as
// the program is started from elsewhere. The user's desktop folders are those
// of his home, not this test's.
void RunProbeAs(const MachineUser& u, const std::string& probe, const std::string& tests, const std::string& folder) {
  if (probe.empty()) return;
  std::string out;
  const int rc = Shell("cd '" + u.home + "' && setpriv --reuid=" + u.name + " --regid=$(id -g " + u.name +
                           ") --init-groups env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u PLAT_REGISTRY_DIR HOME='" + u.home +
                           "' RECHNUNG_PROGRAMMORDNER='" + folder + "' '" +
                           probe + "' --gtest_filter='" + tests + "'",
                       &out);
  EXPECT_EQ(rc, 0) << u.name << " " << tests << "\n" << out;
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << u.name << " " << tests << "\n" << out;
}

// The administrator's installation is for the machine, whatever mask the
// installer was started with: a broken "info.dat" is refused as for a user;
// modes set, entries in the system's folders, and
// a data folder that every member of "users" can write, also into each
// other's files, and no one else can enter. There the program and the banking
// library, started by such a user by their path from his home, work in the
// installation and write what they write while they run, for the group: one
// member banks, saves and mails a PDF and adds an account, a second member
// lists, refreshes and changes it (asked for the PIN, which is sealed for the
// first), the first finds his PIN kept; a user outside the group is told.
// Runs only through the test aufbaukit_machine_install (as root in a mount
// namespace of its own, /opt, /usr/local/share and /etc/xdg scratch).
TEST_F(SuiteInstall, AMachineInstallationServesEveryUser) {
  if (!std::getenv("AUFBAUKIT_SCRATCH_ROOT")) GTEST_SKIP() << "nur im eigenen Mount-Namensraum (aufbaukit_machine_install)";
  const std::string package = BuildAndUnpack();
  plat::SetCreationMask(077);
  // Cut short behind the program's target, "info.dat" names none of the
  // libraries beside it: refused before anything is installed.
  const std::string whole = ReadFile(package + "/info.dat");
  setup_test::WriteFile(package + "/info.dat", whole.substr(0, 1258));
  EXPECT_EQ(RunInstaller(package, InstallMode::kSystem), 1);
  EXPECT_FALSE(fs::exists("/opt/Veltrano"));
  setup_test::WriteFile(package + "/info.dat", whole);
  sink_.texts.clear();
  Pages seen;
  DriveWizard(seen, "-machine");
  ASSERT_EQ(RunInstaller(package, InstallMode::kSystem), 0);
  SetInstallTarget(InstallMode::kUser);
  plat::SetCreationMask(022);
  EXPECT_TRUE(sink_.texts.empty()) << sink_.texts.front();
  const std::string folder = "/opt/Veltrano/Rechnung";
  EXPECT_EQ(seen.folder, folder);
  // No desktop link is made: the closing page names the menu entry.
  EXPECT_NE(seen.closing.find("Der Eintrag \"Veltrano Rechnung\" wurde für alle Benutzer dieses Computers in das "
                              "Programmmenü aufgenommen."),
            std::string::npos)
      << seen.closing;
  EXPECT_EQ(seen.closing.find("Desktop"), std::string::npos) << seen.closing;

  const struct {
    std::string path;
    unsigned mode;
  } modes[] = {
      {"/opt/Veltrano", 0755},         {folder, 0755},
      {folder + "/handbuch", 0755},    {folder + "/rechnung", 0755},
      {folder + "/libmeldix.so", 0644}, {folder + "/bg0.jpg", 0644},
      {folder + "/handbuch/index.htm", 0644}, {folder + "/finblz.dat", 0644},
      {folder + "/daten", 02770},
  };
  for (const auto& m : modes)
    EXPECT_EQ(static_cast<unsigned>(fs::status(m.path).permissions()) & 07777, m.mode) << m.path;
  // An ordinary user makes files in the data folder that the other members of
  // "users" can write, and no one else can read, whatever his mask.
  for (const char* mask : {"077", "000"}) {
    std::string out;
    const std::string file = folder + "/daten/probe" + mask + ".dat";
    ASSERT_EQ(Shell(std::string("setpriv --reuid=65534 --regid=100 --clear-groups sh -c 'umask ") + mask +
                        "; echo Kunde > " + file + "'",
                    &out),
              0)
        << out;
    EXPECT_EQ(static_cast<unsigned>(fs::status(file).permissions()) & 0077, 0060u) << mask;
  }

  const std::string menu = "/usr/local/share/applications/Veltrano/Veltrano-Rechnung.desktop";
  EXPECT_NE(ReadFile(menu).find("Exec=" + folder + "/rechnung\n"), std::string::npos) << ReadFile(menu);
  EXPECT_EQ(static_cast<unsigned>(fs::status(menu).permissions()) & 0777, 0644u);
  EXPECT_TRUE(fs::exists("/etc/xdg/autostart/Veltrano-Rechnung.desktop"));
  const std::string home = setup_test::DesktopHome::Home();
  for (const char* personal : {"/.local/share/applications", "/Desktop", "/.config/autostart"})
    EXPECT_FALSE(fs::exists(home + personal)) << personal;
  plat::RegKey uninstall;
  EXPECT_FALSE(uninstall.Open(plat::RegHive::LocalMachine, UninstallKeyPath(info_)));

  // The program's own code at work there, as users of the machine.
  const Probes probes = InstallProbes(folder);
  if (probes.program.empty() && probes.bank.empty()) return;  // a build without the test programs
  MachineUser first{"vlmitglied", "-N -g users", {}}, second{"vlzweiter", "-N -g users", {}},
      outsider{"vlfremd", "-U", {}};
  for (MachineUser* u : {&first, &second, &outsider}) {
    std::string out;
    u->home = testsupport::MakeTempFolder("heim-");
    Shell(std::string("userdel ") + u->name, nullptr);
    ASSERT_EQ(Shell(std::string("useradd -M -d '") + u->home + "' " + u->group + " " + u->name, &out), 0) << out;
    ASSERT_EQ(Shell(std::string("chown ") + u->name + " '" + u->home + "'", &out), 0) << out;
  }
  RunProbeAs(first, probes.program, "MachineMember.*", folder);
  RunProbeAs(first, probes.bank, "MachineBanker.AddsAnAccountAndStoresItsPin", folder);
  RunProbeAs(second, probes.bank, "MachineBanker.ListsRefreshesAndChangesAnotherMembersAccount", folder);
  RunProbeAs(first, probes.bank, "MachineBanker.FindsItsPinKeptAndTheOtherMembersWork", folder);
  RunProbeAs(outsider, probes.program, "MachineOutsider.*", folder);
  RunProbeAs(outsider, probes.bank, "MachineOutsiderBanker.*", folder);
  // Every file the members' work made in the data folder is the group's.
  for (const auto& entry : fs::directory_iterator(folder + "/daten"))
    EXPECT_EQ(static_cast<unsigned>(entry.status().permissions()) & 0077, 0060u) << entry.path();
  for (const MachineUser* u : {&first, &second, &outsider}) {
    Shell(std::string("userdel ") + u->name, nullptr);
    fs::remove_all(u->home);
  }
}

}  // namespace
