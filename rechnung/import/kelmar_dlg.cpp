// The take-over dialog: binds the folder edit and the status line to the run.
#include "import/kelmar_dlg.h"

#include <cstdlib>

#include "platform/ui/resources.h"
#include "res/rechnung_module.h"

namespace {

// The older program's usual folder in the user's home.
std::string DefaultFolder() {
  // getenv returns null when HOME is unset, and a std::string must not be built from null. The
  // empty text then gives "/Kelmar/".
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/Kelmar/";
}

}  // namespace

CKelmarDlg::CKelmarDlg(plat::ui::Window* parent)
    : CBgDlg(IDD_KELMAR, parent, RechnungModule()), folder_(DefaultFolder()) {}

bool CKelmarDlg::OnInitDialog() {
  CBgDlg::OnInitDialog();
  // Puts folder_, preset by the constructor, into the edit through DoDataExchange. OnOK runs the
  // same exchange the other way.
  UpdateData(false);
  return true;
}

void CKelmarDlg::DoDataExchange(plat::ui::DataExchange& dx) { dx.Text(IDC_KELMAR_FOLDER, folder_); }

void CKelmarDlg::OnOK() {
  if (!UpdateData(true)) return;
  // The status callback goes into a copy, so ports_ keeps what SetPorts gave it. An ask set there
  // is passed on with the copy.
  KelmarPorts ports = ports_;
  // The callback captures this and so must not outlive the dialog. It lives in the local copy,
  // which ends with OnOK.
  ports.status = [this](const std::string& text) {
    if (plat::ui::Window* label = FindChild(IDC_KELMAR_STATUS)) {
      label->SetText(text);
      label->Invalidate();
    }
  };
  RunKelmarImport(folder_, ports);
}

void AddKelmarResources(plat::ui::Module& module) {
  using plat::ui::ControlKind;
  constexpr std::uint32_t kTab = plat::ui::kStyleTabStop;
  // The template is 240 units wide with a margin of 7 on both sides: the head runs from 7 to 7 +
  // 226 = 233, and the last button ends there too, at 183 + 50.
  plat::ui::DialogTemplate t{IDD_KELMAR, "Datenübernahme", 240, 104, "MS Sans Serif", 8, 0, {}};
  t.controls = {
      {ControlKind::kOwnerDrawButton, IDC_KELMAR_HEAD, "<head><b> Datenübernahme Kelmar", 7, 7, 226, 14, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, 7900, "", 7, 26, 226, 52, 0, 0, 0},
      {ControlKind::kOwnerDrawButton, IDC_KELMAR_LABEL, "<text>Quellverzeichnis:", 14, 33, 70, 10, 0, 0, 0},
      {ControlKind::kEdit, IDC_KELMAR_FOLDER, "", 86, 32, 140, 12,
       kTab | plat::ui::kStyleBorder | plat::ui::kEditAutoHScroll, 0, 0},
      {ControlKind::kOwnerDrawButton, IDC_KELMAR_STATUS, "<text>", 14, 54, 212, 12, 0, 0, 0},
      {ControlKind::kDefPushButton, 1, "Start", 129, 84, 50, 14, kTab, 0, 0},
      {ControlKind::kPushButton, 2, "&Schliessen", 183, 84, 50, 14, kTab, 0, 0},
  };
  module.AddDialog(std::move(t));
}
