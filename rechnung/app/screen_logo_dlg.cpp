// The screen-logo dialog and command.
#include "app/screen_logo_dlg.h"

#include "app/shell_ports.h"
#include "data/settings_rechnung.h"
#include "platform/msgbox_flags.h"
#include "res/rechnung_module.h"
#include "ui/file_dialogs.h"

namespace {

// Lets the user replace the start screen's logo and saves the choice. The command puts the stored
// path into the dialog and writes it back only after OK and only if it differs. An empty path is
// what the standard-logo button leaves behind.
constexpr int kMsgRestart = 250;

}  // namespace

CScreenLogoDlg::CScreenLogoDlg(plat::ui::Window* parent) : CBgDlg(IDD_SCREENLOGO, parent, RechnungModule()) {}

void CScreenLogoDlg::DoDataExchange(plat::ui::DataExchange& dx) { dx.Text(IDC_SCREENLOGO_PFAD, m_strLogo); }

bool CScreenLogoDlg::OnCommand(int id) {
  if (id == IDC_SCREENLOGO_AUSWAHL) {
    std::string name, path;
    // The chosen path goes into the edit field only; m_strLogo is not touched here.
    if (SelectFileDialog("Grafikdateien (*.jpg;*.gif)|*.jpg; *.gif|Alle Dateien (*.*)|*.*||", "", name, path))
      if (plat::ui::Window* edit = FindChild(IDC_SCREENLOGO_PFAD)) edit->SetText(path);
    return true;
  }
  if (id == IDC_SCREENLOGO_STANDARD) {
    m_strLogo.clear();
    UpdateData(false);
    EndDialog(plat::kIdOk);
    return true;
  }
  return CBgDlg::OnCommand(id);
}

bool RunScreenLogoCommand(plat::ui::Window* parent) {
  CRechnungSettings settings;
  CScreenLogoDlg dlg(parent);
  dlg.m_strLogo = settings.Get(settings::kScreenlogo);
  if (dlg.DoModal() != plat::kIdOk || dlg.m_strLogo == settings.Get(settings::kScreenlogo)) return false;
  settings.Set(settings::kScreenlogo, dlg.m_strLogo);
  // The path is already stored at this point, so Cancel keeps the new logo and merely lets the
  // program run on.
  return ShellMessage(kMsgRestart, plat::kMbOkCancel | plat::kMbIconInformation) == plat::kIdOk;
}
