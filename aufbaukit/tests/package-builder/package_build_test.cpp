// The package build: what the staging folder holds, the signing rule, and that
// every failing step (an outside command, an old package that stays, the
// installer, its runtime library, the header picture or "info.dat") stops the
// build with a message instead of the success message.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "creator/package_builder.h"
#include "fake_suite.h"
#include "install/setup_texts.h"
#include "setup/setup_info.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using setup_test::ReadFile;
using setup_test::WriteFile;
using setup_test::WriteProgram;

// Builds real packages in a temporary folder and judges them by three things: the result of
// BuildPackage, the messages caught by the sink, and the files in the staging folder. SetUp
// prepares settings and a small record that build without error; a test then adds entries or
// spoils one input. Since the sink collects messages over several builds, a test that builds more
// than once clears it before the build whose messages it checks.
class PackageBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testsupport::MakeTempFolder("paket-");
    settings_ = setup_test::TestPackageSettings(root_);
    info_.SetName("Probe");
    info_.ZipName = "probe";
    info_.Unterverzeichnis[0] = "hilfe";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Ends with a slash so that file names can be appended directly. The last folder is the record's
  // name.
  std::string Staging() const { return root_ + "/version/Probe/"; }
  bool Succeeded() const {
    // Only the last message counts, and it must begin with the success text; no message at all is
    // no success.
    return !sink_.texts.empty() && sink_.texts.back().rfind("Das Projekt Probe wurde erfolgreich", 0) == 0;
  }
  // A signing command that notes every file it is given.
  void SignInto(const std::string& log) {
    const std::string script = root_ + "/sign.sh";
    WriteProgram(script, "signing");
    // Appends its first argument, so the log holds the files in the order in which they were
    // signed.
    WriteFile(script, "#!/bin/sh\necho \"$1\" >> '" + log + "'\n");
    settings_.SignCommand = script;
  }

  std::string root_;
  PackageSettings settings_;
  CSetupInfo info_;
  testsupport::RecordingSink sink_;
};

TEST_F(PackageBuild, StagesFilesAndFolderEntriesWhereTheInstallerLooks) {
  WriteFile(root_ + "/src/prog", "p");
  WriteFile(root_ + "/src/hilfe/index.htm", "h");
  WriteFile(root_ + "/src/treiber/t.txt", "t");
  WriteFile(root_ + "/src/vorlagen/v.txt", "v");
  info_.Datei[0] = {root_ + "/src/prog", -1, 1};
  info_.Datei[1] = {root_ + "/src/hilfe", 0, 1};
  // The folders for the system and the installation target lie in the package under their own
  // names, "treiber" and "vorlagen"; the target only matters on installation.
  info_.Datei[2] = {root_ + "/src/treiber", CSetupDatei::kSystemFolder, 1};
  info_.Datei[3] = {root_ + "/src/vorlagen", CSetupDatei::kInstallFolder, 1};
  // An entry whose source does not exist is left out and does not stop the build, unlike the
  // inputs the installer itself needs.
  info_.Datei[4] = {root_ + "/src/fehlt.txt", -1, 1};
  const PackageResult r = BuildPackage(info_, settings_);
  ASSERT_TRUE(r.ok) << (sink_.texts.empty() ? "" : sink_.texts.back());
  EXPECT_TRUE(Succeeded());
  for (const char* f : {"setup", "libplatform.so", "info.dat", "prog", "hilfe/index.htm", "treiber/t.txt",
                        "vorlagen/v.txt", "probe.run", "probe.zip"})
    EXPECT_TRUE(fs::exists(Staging() + f)) << f;
  EXPECT_FALSE(fs::exists(Staging() + "fehlt.txt"));
  // The installer is started from the unpacked package, so it must keep its right to be executed.
  EXPECT_TRUE((fs::status(Staging() + "setup").permissions() & fs::perms::owner_exec) != fs::perms::none);
  CSetupInfo staged;
  ASSERT_TRUE(staged.LoadFile(Staging() + "info.dat"));
  EXPECT_EQ(staged.GetName(), "Probe");
  // The self-extracting package checks itself and holds the staged files.
  const std::string check = root_ + "/check.txt";
  // The exit status says whether the package is intact; the output goes to a file so that a
  // failure can print it.
  EXPECT_EQ(std::system(("sh '" + Staging() + "probe.run' --check > '" + check + "' 2>&1").c_str()), 0) << ReadFile(check);
  EXPECT_NE(ReadFile(check).find("SHA256 checksums are OK"), std::string::npos) << ReadFile(check);
  EXPECT_EQ(std::system(("sh '" + Staging() + "probe.run' --list > '" + check + "' 2>&1").c_str()), 0);
  EXPECT_NE(ReadFile(check).find("./treiber/t.txt"), std::string::npos);
  // The archive lies beside the self-extracting package, not inside it.
  EXPECT_EQ(ReadFile(check).find("probe.zip"), std::string::npos);
}

TEST_F(PackageBuild, StagingFolderBelowAMissingRootStopsBeforeAnyCopy) {
  // Only the project's own folder is created. When its parent is missing nothing is created at
  // all, so a wrong root leaves no folders behind.
  settings_.StagingRoot = root_ + "/fehlt/";
  EXPECT_FALSE(BuildPackage(info_, settings_).ok);
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(sink_.texts[0], "Fehler beim Anlegen des Verzeichnisses\n" + root_ + "/fehlt/Probe.");
  EXPECT_FALSE(fs::exists(root_ + "/fehlt"));
}

TEST_F(PackageBuild, SignsProgramsAndLowerCaseLibrariesOnly) {
  const std::string log = root_ + "/signed.txt";
  SignInto(log);
  WriteFile(root_ + "/src/daten.so", "a");
  WriteFile(root_ + "/src/Daten.SO", "b");
  WriteFile(root_ + "/src/liesmich.txt", "c");
  // Has no library ending and must be recognised as a program; "Daten.SO" fails on its capitals
  // and "liesmich.txt" is neither.
  WriteProgram(root_ + "/src/werkzeug", "w");
  info_.Datei[0] = {root_ + "/src/daten.so", -1, 1};
  info_.Datei[1] = {root_ + "/src/Daten.SO", -1, 1};
  info_.Datei[2] = {root_ + "/src/liesmich.txt", -1, 1};
  info_.Datei[3] = {root_ + "/src/werkzeug", -1, 1};
  ASSERT_TRUE(BuildPackage(info_, settings_).ok);
  const std::string s = Staging();
  // The entries follow the installer and its library in record order. The self-extracting package
  // comes last because it must exist before it can be signed; the zip archive is not signed.
  EXPECT_EQ(ReadFile(log), s + "setup\n" + s + "libplatform.so\n" + s + "daten.so\n" + s + "werkzeug\n" + s + "probe.run\n");
}

// Each failing outside step ends the build with a message naming the command.
TEST_F(PackageBuild, AFailingOutsideCommandStopsTheBuild) {
  struct Case {
    const char* step;
    // A pointer to the one setting that the case spoils; the loop applies it to a fresh copy, so
    // the other steps keep working.
    std::string PackageSettings::*setting;
    std::string value;
  };
  const Case cases[] = {
      {"zip", &PackageSettings::ZipTool, "false"},
      {"makeself", &PackageSettings::SelfExtractorTool, "false"},
      {"signing", &PackageSettings::SignCommand, "false"},
      {"missing tool", &PackageSettings::ZipTool, "/gibt/es/nicht/zip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    PackageSettings settings = settings_;
    settings.*c.setting = c.value;
    sink_.texts.clear();
    EXPECT_FALSE(BuildPackage(info_, settings).ok);
    EXPECT_FALSE(Succeeded());
    ASSERT_FALSE(sink_.texts.empty());
    EXPECT_EQ(sink_.texts.back().rfind("Der Befehl " + c.value, 0), 0u) << sink_.texts.back();
    // The next case starts without the files that the stopped build has left.
    fs::remove_all(Staging());
  }
}

TEST_F(PackageBuild, AnOldPackageThatCannotBeDeletedStopsTheBuild) {
  ASSERT_TRUE(BuildPackage(info_, settings_).ok);
  // A folder in the old archive's place cannot be deleted as a file.
  fs::remove(Staging() + "probe.zip");
  // The file inside matters: an empty folder could be removed like a file, a filled one cannot.
  WriteFile(Staging() + "probe.zip/inhalt", "x");
  sink_.texts.clear();
  EXPECT_FALSE(BuildPackage(info_, settings_).ok);
  // Exactly one message: the build has ended at this step and no success text follows.
  ASSERT_EQ(sink_.texts.size(), 1u);
  EXPECT_EQ(sink_.texts[0], "Die alte Datei " + Staging() + "probe.zip konnte nicht gelöscht werden.");
  // A package that is simply not there is no failure.
  fs::remove_all(Staging() + "probe.zip");
  fs::remove(Staging() + "probe.run");
  EXPECT_TRUE(BuildPackage(info_, settings_).ok);
}

// What the installation needs and cannot be put into the package ends the build
// with the copy error naming it, before anything is packed.
TEST_F(PackageBuild, AMissingInputOrUnwritableInfoFileEndsWithTheCopyError) {
  const std::string picture = root_ + "/bilder/kopf.png";
  WriteFile(picture, "png");
  info_.Bild = picture;
  const struct {
    const char* what;
    // Spoils either the settings or the record, both copies made for the round; named is the path
    // the message must end with.
    std::function<void(PackageSettings&, CSetupInfo&)> change;
    std::string named;
  } cases[] = {
      {"Installationsprogramm", [&](PackageSettings& s, CSetupInfo&) { s.InstallerSource = root_ + "/fehlt/aufbaukit"; },
       root_ + "/fehlt/aufbaukit"},
      {"Laufzeitbibliothek", [&](PackageSettings& s, CSetupInfo&) { s.RuntimeLibrary = root_ + "/fehlt/libplatform.so"; },
       root_ + "/fehlt/libplatform.so"},
      {"Kopfbild", [&](PackageSettings&, CSetupInfo& i) { i.Bild = root_ + "/fehlt/kopf.png"; }, root_ + "/fehlt/kopf.png"},
      {"info.dat",
       [&](PackageSettings&, CSetupInfo&) {
         fs::remove(Staging() + "info.dat");
         // A filled folder takes the place of "info.dat", so the file cannot be written. This acts
         // on the disk and not on the copies, which is why the case is last and is cleared away
         // after the loop.
         fs::create_directories(Staging() + "info.dat/gesperrt");
       },
       Staging() + "info.dat"},
  };
  for (const auto& c : cases) {
    PackageSettings settings = settings_;
    CSetupInfo info = info_;
    c.change(settings, info);
    sink_.texts.clear();
    EXPECT_FALSE(BuildPackage(info, settings).ok) << c.what;
    ASSERT_EQ(sink_.texts.size(), 1u) << c.what;
    EXPECT_EQ(sink_.texts[0], "Fehler beim Kopieren der Datei " + c.named);
    // Shows that the build stopped before packing.
    EXPECT_FALSE(fs::exists(Staging() + "probe.run")) << c.what;
  }
  fs::remove_all(Staging() + "info.dat");
  sink_.texts.clear();
  EXPECT_TRUE(BuildPackage(info_, settings_).ok);
  // The picture lies directly in the package under its file name, without its source folder.
  EXPECT_EQ(ReadFile(Staging() + "kopf.png"), "png");
}

TEST(SuitePackage, HoldsTheProgramFolderButNeverTheUsersData) {
  const std::string root = testsupport::MakeTempFolder("suite-");
  std::vector<std::string> missing;
  const CSetupInfo info = SuitePackageDescription(setup_test::MakeFakeSuite(root), &missing);
  std::vector<std::string> names;
  for (const CSetupDatei& d : info.Datei)
    if (!d.Pfad.empty()) names.push_back(fs::path(d.Pfad).filename().string());
  // The order is checked too, because the numbers below rely on it: 9 is "handbuch", 11
  // "bankblz.dat" and 12 "finblz.dat".
  EXPECT_EQ(names, (std::vector<std::string>{"rechnung", "libplatform.so", "libplatform_print.so",
                                             "libplatform_net.so", "libmeldix.so", "libdruckwahl.so", "veltrano.png",
                                             "bg0.jpg", "musterlogo.gif", "handbuch", "lizenz.txt", "bankblz.dat",
                                             "finblz.dat", "finblz-copyright.txt", "logo.png"}));
  // Target 0 is subfolder 0, which is named "handbuch" as well.
  EXPECT_EQ(info.Datei[9].Ziel, 0);
  EXPECT_EQ(info.NurNeuere[11], 1);
  EXPECT_EQ(info.NurNeuere[12], 1);
  EXPECT_EQ(info.Unterverzeichnis[0], "handbuch");
  EXPECT_EQ(info.Unterverzeichnis[1], "daten");
  // A library that was not built is reported here and gets no entry in the list above.
  EXPECT_EQ(missing, (std::vector<std::string>{root + "/build/release/bin/libkontowerk.so"}));

  // The wizard's header picture is an input of the package as well.
  SuiteSources without_art = setup_test::MakeFakeSuite(root);
  without_art.art_dir = root + "/leer";
  // Emptied so that front() can only come from the second call. Only the first name is compared,
  // as the empty folder lacks the other pictures too.
  missing.clear();
  SuitePackageDescription(without_art, &missing);
  EXPECT_EQ(missing.front(), root + "/leer/setup_kopf.png");
  fs::remove_all(root);
}

}  // namespace
