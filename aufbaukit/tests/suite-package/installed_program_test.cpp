// The suite as a new user gets it: scripts/package packs this tree's build,
// the self-extracting package is unpacked into a fresh HOME and installed
// through the wizard, and the installed program is started the way its menu
// entry says (working folder and command line) under Xvfb. It stores a
// customer in the data folder the installation made, and its second start
// finds the first start's answer to the VAT reminder stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "install/register_product.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "suite/suite_package.h"
#include "testsupport/recording_sink.h"
#include "testsupport/temp_dir.h"
#include "ui/setup_app.h"
#include "ui/theme.h"
#include "wizard_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkip = 77;

// The value of a key of a desktop entry; empty when it has none.
std::string EntryValue(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

TEST(SuitePackage, InstalledFromItsOwnPackageTheProgramStoresACustomer) {
  ui::SetResourceModule(&AufbaukitModule());
  testsupport::RecordingSink sink;
  testsupport::TempDir work("installiert-");
  std::string out;
  ASSERT_EQ(setup_test::Shell("PAKET_BUILD='" SUITE_BUILD_DIR "' '" SUITE_SOURCE_DIR "/scripts/package'", &out), 0)
      << out;
  // scripts/stage made the data folder of the files it packs: its owner's alone.
  EXPECT_EQ(fs::status(SUITE_BUILD_DIR "/programm/daten").permissions(), fs::perms(0700));
  const std::string run = std::string(SUITE_BUILD_DIR "/paket/version/") + kSuiteProductName + "/rechnung.run";
  const std::string package = work / "entpackt";
  ASSERT_EQ(setup_test::Shell("sh '" + run + "' --quiet --noexec --target '" + package + "'", &out), 0) << out;

  setup_test::Pages seen;
  setup_test::DriveWizard(seen, "-paket");
  ASSERT_EQ(RunInstaller(package, InstallMode::kUser), 0);
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
  EXPECT_EQ(seen.terms.rfind("Nutzungsbedingungen für Veltrano Rechnung\n", 0), 0u) << seen.terms;

  CSetupInfo info;
  ASSERT_TRUE(info.LoadFile(package + "/info.dat"));
  const std::string entry = setup_test::ReadFile(MenuEntryPath(info));
  const std::string exec = EntryValue(entry, "Exec"), folder = EntryValue(entry, "Path");
  ASSERT_FALSE(exec.empty()) << entry;
  for (const char* f : {"rechnung", "libkontowerk.so", "bg0.jpg", "bg5.jpg", "musterlogo.gif", "lizenz.txt", "bankblz.dat",
                        "finblz.dat", "finblz-copyright.txt", "handbuch"})
    EXPECT_TRUE(fs::exists(folder + f)) << f;
  EXPECT_TRUE(fs::is_empty(folder + "daten"));

  // The walk writes its log through its standard output.
  const std::string log = work / "walk.log";
  const std::vector<std::string> args = {"180", "sh", "-c", "exec \"$0\" \"$@\" > \"" + log + "\" 2>&1", WALK_SCRIPT,
                                         exec, folder, SUITE_BUILD_DIR "/setup-screens", work.path()};
  int code = -1;
  std::string error;
  ASSERT_TRUE(plat::StartProcess("timeout", args, {"", true}, &code, &error)) << error;
  const std::string text = setup_test::ReadFile(log);
  if (code == kSkip) GTEST_SKIP() << "Kein X-Server: " << text;
  ASSERT_EQ(code, 0) << text;
  EXPECT_NE(setup_test::ReadFile(folder + "daten/adress.dat").find("Installiert GmbH"), std::string::npos);
  plat::RegDeleteKey(plat::RegHive::CurrentUser, "Software\\Veltrano");
}

}  // namespace
