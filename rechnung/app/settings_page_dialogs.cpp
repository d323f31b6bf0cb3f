// The settings pages' entry points into the address, shell, dunning and
// banking rooms and the mail-account dialog.
#include "app/settings_page_dialogs.h"

#include "app/password_dlgs.h"
#include "banking/bank_look_up.h"
#include "dialogs/mailkonto/mail_konto_dlg.h"
#include "platform/msgbox_flags.h"
#include "settings/settings_page_widgets.h"
#include "views/adressen/adress_sheet.h"
#include "views/mahnung/mahn_edit_dlg.h"

namespace {

// The group dialog of the address sheet edits the entries of both lists.
bool EditGruppe(plat::ui::Window* parent, std::string& text, int& picture) {
  CGruppenEditDlg dlg(text, picture, parent);
  return dlg.DoModal() == plat::kIdOk;
}

bool EditPasswort(plat::ui::Window* parent, std::string& passwort) {
  CPasswortEditDlg dlg(parent);
  if (dlg.DoModal() != plat::kIdOk) return false;
  passwort = dlg.m_strPasswort;
  return true;
}

}  // namespace

void InstallSettingsPageDialogs() {
  SettingsPageDialogs d = GetSettingsPageDialogs();
  d.gruppe_edit = EditGruppe;
  d.passwort_edit = EditPasswort;
  d.mahn_edit = [](plat::ui::Window* parent, int level, MahnStufeValues& m) { return EditMahnStufe(level, m, parent); };
  d.variable_waehlen = ChooseTextVariable;
  d.bank_look_up = LookUpBankInLibrary;
  d.mail_konto = [](plat::ui::Window* parent) { EditMailKonto(parent); };
  SetSettingsPageDialogs(std::move(d));
}
