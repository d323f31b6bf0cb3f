// The banking error dialog: message 216 and "&Protokoll anzeigen", which shows
// "protokoll.txt" of the program folder in the desktop's text viewer.
#include "banking/hbci_error_dlg.h"

#include "banking/banking_resources.h"
#include "core/data_path.h"
#include "res/rechnung_module.h"
#include "ui/desktop_open.h"
#include "ui/html_text_ctrl.h"
#include "ui/rich_text_layout.h"

std::string HbciErrorText(const std::string& bank_text) {
  std::string text = RechnungModule().LoadString(IDS_HBCI_FEHLER);
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, ui::EscapeRichText(bank_text));
  return text;
}

CHbciErrorDlg::CHbciErrorDlg(std::string bank_text, plat::ui::Window* parent)
    : CBgDlg(IDD_HBCI_ERROR, parent, RechnungModule()), bank_text_(std::move(bank_text)) {}

bool CHbciErrorDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  text_ctrl_ = Child<CHtmlTextCtrl>(IDC_HF_TEXT);
  if (text_ctrl_) text_ctrl_->SetText(HbciErrorText(bank_text_));
  return result;
}

bool CHbciErrorDlg::OnCommand(int id) {
  if (id != IDC_HF_PROTOKOLL) return CBgDlg::OnCommand(id);
  std::string folder = GetProgramDir();
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  // A machine installation keeps the protocol in the shared data folder.
  ShowInNotepad(IsMachineInstallation() ? GetDataPath("protokoll.txt") : folder + "protokoll.txt");
  return true;
}
