// The program as a user runs it: staged into a fresh folder, started under
// Xvfb with the real X11 platform of the toolkit and driven with xdotool (the
// walk itself is walk.sh beside this file). Skipped where no X server starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/settings_scramble.h"
#include "platform/process.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkip = 77;

std::string ReadAll(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(EndToEnd, StartLockIconAndClose) {
  testsupport::TempDir work("e2e-");
  const std::string log = work.path() + "/walk.log";
  // The shell script writes its log through its standard output.
  const std::vector<std::string> args = {
      "240", "sh", "-c", "exec \"$0\" \"$@\" > \"" + log + "\" 2>&1", E2E_SOURCE_DIR "/walk.sh", E2E_BIN_DIR,
      E2E_ROOT_DIR, E2E_SCREENS_DIR, work.path(), ScrambleText("Geheim")};
  int code = -1;
  std::string error;
  ASSERT_TRUE(plat::StartProcess("timeout", args, {"", true}, &code, &error)) << error;
  const std::string text = ReadAll(log);
  if (code == kSkip) GTEST_SKIP() << "Kein X-Server: " << text;
  ASSERT_EQ(code, 0) << text;
  for (const char* shot : {"01_passwortabfrage", "02_hauptmenue", "03_kunden", "03_neue_adresse", "03_kunde_eingegeben",
                           "03_kunde_gespeichert", "03_zurueck", "05_artikel", "05_neuer_artikel",
                           "05_artikel_gespeichert", "06_rechnung", "06_rechnung_gespeichert",
                           "03_lastschrifteinzug", "03_lastschrifteinzug_zurueck", "04_abschliessen"})
    EXPECT_GT(fs::file_size(std::string(E2E_SCREENS_DIR) + "/" + shot + ".png"), 1000u) << shot;
}

}  // namespace
