// The order dialog: holder, account, bank code, purpose lines and amount; OK
// runs the checks and keeps the dialog open on the first that fails.
#include "views/einzug/einzug_edit_dlg.h"

#include "core/money.h"
#include "data/ls_einzug.h"
#include "res/rechnung_module.h"
#include "ui/desktop_message_box.h"
#include "ui/theme.h"
#include "ui/value_exchange.h"
#include "views/einzug/einzug_ids.h"

// Runs the order dialog on a copy of the order's fields. EditLsEinzug makes the copy, the dialog
// changes it through a reference, and only the result 1 from OnOK brings it back into the order,
// so cancelling leaves the order as it was. The background colour is a global: the constructor
// changes it and OnDestroy sets the program's colour again.
CEinzugEditDlg::CEinzugEditDlg(LsEinzugFelder& felder, plat::ui::Window* parent)
    : CBgDlg(IDD_EINZUG_EDIT, parent, RechnungModule()), felder_(felder) {
  g_clrDlgBk = kBackground;
}

void CEinzugEditDlg::OnDestroy() {
  g_clrDlgBk = kDialogBackground;
  CBgDlg::OnDestroy();
}

void CEinzugEditDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  dx.Text(IDC_EE_INHABER, felder_.inhaber);
  dx.Text(IDC_EE_KONTO, felder_.konto);
  dx.Text(IDC_EE_BLZ, felder_.blz);
  dx.Text(IDC_EE_ZWECK1, felder_.zweck1);
  dx.Text(IDC_EE_ZWECK2, felder_.zweck2);
  DDX_Cents(dx, IDC_EE_BETRAG, felder_.betrag, CurrencySuffix());
}

void CEinzugEditDlg::OnOK() {
  // Reads the controls into felder_; if that fails, nothing is checked and the dialog stays open.
  if (!UpdateData(true)) return;
  const std::optional<LsEinzugFehler> fehler = CheckLsEinzug(felder_);
  if (!fehler) {
    EndDialog(1);
    return;
  }
  HtmlMessageBox(fehler->text, 0);
  if (plat::ui::Window* w = FindChild(fehler->control)) w->SetFocus();
}

bool EditLsEinzug(CLsEinzug& order, plat::ui::Window* parent) {
  // Declared before the dialog, which keeps a reference to it and so must not outlive it.
  LsEinzugFelder felder = FelderOf(order);
  CEinzugEditDlg dlg(felder, parent);
  if (dlg.DoModal() != 1) return false;
  CopyFelder(felder, order);
  return true;
}
