// The account data dialog.
#include "dialogs/konto_edit_dlg.h"

#include "res/kontowerk_module.h"
#include "ui/value_exchange.h"

// Connects the account window to its model. UpdateData(true) brings the typed values into model.v,
// the model applies its rules, and UpdateData(false) shows what it changed. The caller fills
// model.v before the dialog opens.
CKontoEditDlg::CKontoEditDlg(plat::ui::Window* parent) : CBgDlg(IDD_KONTO_EDIT, parent, KontowerkModule()) {}

bool CKontoEditDlg::OnInitDialog() {
  // Records the opening bank code and PIN before any editing, since LeaveBlz and CheckOk compare
  // against them.
  model.Open();
  return CBgDlg::OnInitDialog();
}

void CKontoEditDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  KontoEditValues& v = model.v;
  dx.Text(IDC_EDIT_BLZ, v.Blz);
  dx.Text(IDC_EDIT_KONTONUMMER, v.Kontonummer);
  dx.Text(IDC_EDIT_INHABER, v.Inhaber);
  dx.Text(IDC_EDIT_BENUTZER, v.Benutzerkennung);
  dx.Text(IDC_EDIT_URL, v.Url);
  dx.Text(IDC_EDIT_NAME, v.Name);
  dx.Text(IDC_EDIT_BANK, v.Bank);
  dx.Text(IDC_EDIT_PIN, v.Pin);
  dx.Check(IDC_EDIT_ONLINE, v.Online);
  DDX_DateText(dx, IDC_EDIT_AUSZUEGE_AB, v.AuszuegeAb);
  dx.Text(IDC_EDIT_KUNDEN_ID, v.KundenId);
}

bool CKontoEditDlg::OnNotify(plat::ui::Notification& n) {
  if (n.code == plat::ui::Notify::kEditLeft && (n.id == IDC_EDIT_BLZ || n.id == IDC_EDIT_KONTONUMMER)) {
    if (!UpdateData(true)) return true;
    // Writes back only when the model changed a value.
    if (n.id == IDC_EDIT_BLZ ? model.LeaveBlz() : model.LeaveKontonummer()) UpdateData(false);
    return true;
  }
  return CBgDlg::OnNotify(n);
}

void CKontoEditDlg::OnOK() {
  if (!UpdateData(true)) return;
  if (const int field = model.CheckOk()) {
    // CheckOk may have emptied the PIN, so the window is refreshed before the focus moves.
    UpdateData(false);
    if (plat::ui::Window* w = FindChild(field)) w->SetFocus();
    return;
  }
  EndDialog(1);
}

void CKontoEditDlg::OnDestroy() {
  // The edit control holds its own copy of the PIN and is emptied while it still exists.
  if (plat::ui::Window* edit = FindChild(IDC_EDIT_PIN)) edit->SetText("");
  CBgDlg::OnDestroy();
}
