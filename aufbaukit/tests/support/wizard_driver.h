// Test support of the installer: drives the installation wizard page by page
// as a user does (accept the terms, take the offered folder, finish), saving a
// picture of each page, and runs the test's fixed shell command lines.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop_home.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_watch.h"
#include "res/aufbaukit_module.h"
#include "screens.h"
#include "testsupport/temp_dir.h"
#include "ui/setup_wizard.h"

namespace setup_test {

// Runs a shell command line of the test (fixed text, paths of the temporary
// folder); its output lands in *output.
inline int Shell(const std::string& command, std::string* output) {
  const std::string out = testsupport::MakeTempFolder("ausgabe-") + "/out.txt";
  const int rc = std::system((command + " > '" + out + "' 2>&1").c_str());
  if (output) *output = ReadFile(out);
  std::filesystem::remove_all(std::filesystem::path(out).parent_path());
  return rc;
}

// What the driver saw on the pages.
struct Pages {
  std::string terms, folder, closing;
  bool note = false, folder_enabled = true, autostart_shown = false;
  int saved = 0;
  int header_gap = -1;  // the sheet's width right of its header picture; -1 without a picture
};

// Drives the next wizard that opens: accepts the terms, takes the offered
// folder, finishes.
inline void DriveWizard(Pages& seen, const std::string& screen_suffix) {
  namespace pui = plat::ui;
  pui::WhenModal([&seen, screen_suffix](const pui::ModalWindow& m) {
    auto* wizard = dynamic_cast<CSetupWizard*>(m.window);
    if (!wizard) return false;
    seen.terms = wizard->Terms().FindChild(IDC_FIELD2)->Text();
    wizard->Terms().Child<pui::Button>(IDC_FIELD3)->SetCheck(pui::kChecked);
    wizard->Terms().OnCommand(IDC_FIELD3);
    seen.saved += SaveScreen(*wizard, "setup-terms" + screen_suffix);
    if (const pui::Window* header = wizard->FindChild(-2))
      seen.header_gap = wizard->Geometry().Width() - header->Geometry().right;
    wizard->OnCommand(pui::kSheetNextId);
    seen.folder = wizard->Folder().FindChild(IDC_LIST)->Text();
    seen.folder_enabled = wizard->Folder().FindChild(IDC_LIST)->IsEnabled();
    seen.note = wizard->Folder().FindChild(IDC_NOTE)->IsVisible();
    seen.saved += SaveScreen(*wizard, "setup-folder" + screen_suffix);
    wizard->OnCommand(pui::kSheetNextId);
    seen.closing = wizard->Closing().FindChild(IDC_TEXT2)->Text();
    seen.autostart_shown = wizard->Closing().FindChild(IDC_AUTOSTART)->IsVisible();
    seen.saved += SaveScreen(*wizard, "setup-closing" + screen_suffix);
    wizard->OnCommand(pui::kSheetFinishId);
    return true;
  });
}

}  // namespace setup_test
