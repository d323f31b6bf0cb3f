// The notice dialog about the missing cash-on-delivery product: the skinned
// dialog with its picture, the notice text and the button that closes it.
#include "dialogs/nachnahme_werbung_dlg.h"

#include "res/rechnung_module.h"
#include "ui/html_text_ctrl.h"

CNachnahmeWerbungDlg::CNachnahmeWerbungDlg(plat::ui::Window* parent)
    : CBgDlg(IDD_NACHNAHME_WERBUNG, parent, RechnungModule()) {}

bool CNachnahmeWerbungDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  text_ctrl_ = Child<CHtmlTextCtrl>(IDC_NACHNAHME_TEXT);
  if (text_ctrl_) text_ctrl_->SetText(kPorvelloNotice);
  return result;
}
