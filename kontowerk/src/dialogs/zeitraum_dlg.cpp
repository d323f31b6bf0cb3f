// The period dialog: leaving a date field reads it and shows it again in its
// full form; a date that cannot be read keeps the focus with its message.
#include "dialogs/zeitraum_dlg.h"

#include "res/kontowerk_module.h"
#include "ui/value_exchange.h"

CZeitraumDlg::CZeitraumDlg(plat::ui::Window* parent) : CBgDlg(IDD_ZEITRAUM, parent, KontowerkModule()) {}

void CZeitraumDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  DDX_DateText(dx, IDC_ZEITRAUM_BEGINN, Von);
  DDX_DateText(dx, IDC_ZEITRAUM_ENDE, Bis);
}

bool CZeitraumDlg::OnNotify(plat::ui::Notification& n) {
  if (n.code == plat::ui::Notify::kEditLeft && (n.id == IDC_ZEITRAUM_BEGINN || n.id == IDC_ZEITRAUM_ENDE)) {
    if (UpdateData(true)) UpdateData(false);
    return true;
  }
  return CBgDlg::OnNotify(n);
}
