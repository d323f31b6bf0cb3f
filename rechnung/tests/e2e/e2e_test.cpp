// The program as a user runs it: staged into a fresh folder, started under
// Xvfb with the real X11 platform of the toolkit and driven with xdotool along
// the main road from a new customer to a restored backup and two mass mails to
// a local SMTP server, the second to 500 customers and stopped half way (the
// walk itself is walk.sh beside this file; it checks the files after each step). Skipped where no X server starts, CUPS has no
// printer "PDF" or the SMTP server aiosmtpd is missing.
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

TEST(EndToEnd, MainRoadFromCustomerToRestoredBackup) {
  testsupport::TempDir work("e2e-");
  const std::string log = work.path() + "/walk.log";
  // The shell script writes its log through its standard output. The walk
  // takes about two minutes; the limit leaves room for a machine under load.
  const std::vector<std::string> args = {
      "360", "sh", "-c", "exec \"$0\" \"$@\" > \"" + log + "\" 2>&1", E2E_SOURCE_DIR "/walk.sh", E2E_BIN_DIR,
      E2E_ROOT_DIR, E2E_SCREENS_DIR, work.path(), ScrambleText("Geheim")};
  int code = -1;
  std::string error;
  ASSERT_TRUE(plat::StartProcess("timeout", args, {"", true}, &code, &error)) << error;
  const std::string text = ReadAll(log);
  if (code == kSkip) GTEST_SKIP() << "Rundgang übersprungen: " << text;
  ASSERT_EQ(code, 0) << text;
  for (const char* shot :
       {"01_passwortabfrage", "02_hauptmenue", "03_kunden", "03_neue_adresse", "03_kunde_eingegeben",
        "03_kunde_gespeichert", "03_zurueck", "05_artikel", "05_neuer_artikel", "05_artikel_gespeichert", "06_rechnung",
        "07_drucken", "07_rechnung_pdf", "06_rechnung_gespeichert", "08_zahlung", "08_bezahlt", "08_gutschrift",
        "08_gutschrift_gespeichert", "09_zahlungen",
        "09_storno_frage", "09_storniert", "10_mahnungen", "10_mahnung_frage", "10_mahnung_drucken", "10_mahnung_pdf",
        "10_gemahnt", "11_lastschrifteinzug", "11_bankeinzug", "11_lastschrift_erstellt", "11_dtaus_speichern",
        "11_dtaus_frage", "11_dtaus_erstellt", "11_gebucht", "11_zurueck", "12_abschliessen", "13_sichern",
        "13_gesichert", "14_loeschen_frage", "14_geloescht", "15_wiederherstellen", "15_wiederherstellen_frage",
        "15_wiederhergestellt", "16_neustart", "17_kundenliste", "17_rundmail", "17_konto_frage", "17_mail_konto",
        "17_rundmail_versandt", "17_rundmail_laeuft", "17_rundmail_gestoppt"})
    EXPECT_GT(fs::file_size(std::string(E2E_SCREENS_DIR) + "/" + shot + ".png"), 1000u) << shot;
}

}  // namespace
