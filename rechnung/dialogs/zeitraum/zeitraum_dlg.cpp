// The period dialog: two date fields exchanged as date texts.
#include "dialogs/zeitraum/zeitraum_dlg.h"

#include "res/rechnung_module.h"
#include "ui/value_exchange.h"

// Lets the user edit a date range in a dialog with its own two dates, filled before it runs and
// copied back after OK, so Cancel leaves the caller's dates alone.
int EditZeitraum(CDatum& von, CDatum& bis, plat::ui::Window* parent) {
  CZeitraumDlg dlg(parent);
  dlg.von = von;
  dlg.bis = bis;
  if (dlg.DoModal() != 1) return 0;
  von = dlg.von;
  bis = dlg.bis;
  return 1;
}

CZeitraumDlg::CZeitraumDlg(plat::ui::Window* parent) : CBgDlg(IDD_ZEITRAUM, parent, RechnungModule()) {}

void CZeitraumDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  DDX_DateText(dx, IDC_ZEITRAUM_VON, von);
  DDX_DateText(dx, IDC_ZEITRAUM_BIS, bis);
}
