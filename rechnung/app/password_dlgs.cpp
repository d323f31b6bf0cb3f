// Entering and setting the program password.
#include "app/password_dlgs.h"

#include "data/program_password.h"
#include "platform/msgbox_flags.h"
#include "app/shell_ports.h"
#include "platform/codec.h"
#include "res/rechnung_module.h"

namespace {

// Both dialogs take the same path: the first entry gets the focus on opening, and OK copies the
// fields into the members before they are checked. A failed check shows a message, returns the
// focus and leaves the dialog open. EndDialog with OK is reached only after the check has passed.
constexpr int kMsgWrongPassword = 227;
constexpr int kMsgPasswordsDiffer = 228;

void FocusControl(plat::ui::Window& dlg, int id) {
  if (plat::ui::Window* c = dlg.FindChild(id)) c->SetFocus();
}

}  // namespace

CPinDlg::CPinDlg(plat::ui::Window* parent) : CBgDlg(IDD_PIN, parent, RechnungModule()) {}

// The entry gets the focus, so the user can type at once.
bool CPinDlg::OnInitDialog() {
  CBgDlg::OnInitDialog();
  FocusControl(*this, IDC_PASSWORT);
  return false;
}

void CPinDlg::DoDataExchange(plat::ui::DataExchange& dx) { dx.Text(IDC_PASSWORT, m_strPin); }

void CPinDlg::OnOK() {
  // The exchange fills m_strPin from the field; without it the check would see the text from
  // before the typing.
  if (!UpdateData(true)) return;
  if (!CheckLockPassword(m_strPin)) {
    ShellMessage(kMsgWrongPassword, 0);
    FocusControl(*this, IDC_PASSWORT);
    return;
  }
  EndDialog(plat::kIdOk);
}

CPasswortEditDlg::CPasswortEditDlg(plat::ui::Window* parent) : CBgDlg(IDD_PASSWORT_EDIT, parent, RechnungModule()) {}

bool CPasswortEditDlg::OnInitDialog() {
  CBgDlg::OnInitDialog();
  FocusControl(*this, IDC_PASSWORT);
  return false;
}

void CPasswortEditDlg::DoDataExchange(plat::ui::DataExchange& dx) {
  dx.Text(IDC_PASSWORT, m_strPasswort);
  dx.Text(IDC_PASSWORT_WIEDERHOLUNG, m_strWiederholung);
}

void CPasswortEditDlg::OnOK() {
  if (!UpdateData(true)) return;
  // "Abc" and "aBC" count as equal, and the caller then gets the spelling of the first entry.
  if (!plat::EqualsNoCase(m_strPasswort, m_strWiederholung)) {
    ShellMessage(kMsgPasswordsDiffer, 0);
    FocusControl(*this, IDC_PASSWORT);
    return;
  }
  EndDialog(plat::kIdOk);
}
