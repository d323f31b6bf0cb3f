// The take-over dialog shown modally: the folder goes from its edit into the
// run, the status line ends with the final text, the dialog stays open; and its
// picture under views-screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/data_path.h"
#include "import/kelmar_dlg.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/app.h"
#include "platform/ui/modal_watch.h"
#include "screen_host.h"

namespace {

namespace fs = std::filesystem;
namespace pui = plat::ui;

void SavePicture(pui::Window& w, const std::string& file) { EXPECT_TRUE(testenv::SavePicture(w, IMPORT_SCREENS_DIR, file)); }

TEST(KelmarDlg, RunsFromTheTypedFolderAndStaysOpen) {
  const std::string old = GetProgramDir() + "Kelmar-Ordner";
  fs::create_directories(old);
  for (const char* f : {"kunden.dat", "rechnung.dat", "kelmar.exe"}) std::ofstream(old + "/" + f, std::ios::binary);

  CKelmarDlg dlg(nullptr);
  std::vector<std::string> asked;
  dlg.SetPorts({[&asked](const std::string& text, unsigned) {
                  asked.push_back(text);
                  return plat::kIdOk;
                },
                {}});
  std::string status;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    SavePicture(dlg, "import_kelmar_dlg.png");
    dlg.FindChild(IDC_KELMAR_FOLDER)->SetText(old);
    dlg.OnCommand(plat::kIdOk);
    status = dlg.FindChild(IDC_KELMAR_STATUS)->Text();
    EXPECT_TRUE(dlg.IsVisible());
    SavePicture(dlg, "import_kelmar_dlg_done.png");
    dlg.OnCommand(plat::kIdCancel);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdCancel);
  EXPECT_EQ(dlg.Folder(), old);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(status, "Datenübernahme abgeschlossen.");
}

// The closing line that counts a torn older record fits the status line.
TEST(KelmarDlg, ClosingLineCountsTheRecordsLeftOut) {
  const std::string old = GetProgramDir() + "Kelmar-Ordner-kurz";
  fs::create_directories(old);
  for (const char* f : {"rechnung.dat", "kelmar.exe"}) std::ofstream(old + "/" + f, std::ios::binary);
  std::ofstream(old + "/kunden.dat", std::ios::binary).write("\x01\x00\x00", 3);  // a torn customer in use

  CKelmarDlg dlg(nullptr);
  dlg.SetPorts({[](const std::string&, unsigned) { return plat::kIdOk; }, {}});
  std::string status;
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    dlg.FindChild(IDC_KELMAR_FOLDER)->SetText(old);
    dlg.OnCommand(plat::kIdOk);
    status = dlg.FindChild(IDC_KELMAR_STATUS)->Text();
    SavePicture(dlg, "import_kelmar_dlg_torn.png");
    dlg.OnCommand(plat::kIdCancel);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), plat::kIdCancel);
  EXPECT_EQ(status, "Abgeschlossen, 1 unvollständiger Datensatz ausgelassen.");
}

}  // namespace
