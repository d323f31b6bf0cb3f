// The settings pages' entry points into the dunning and banking rooms; the
// group dialog of the address sheet is the pages' own default.
#include "app/settings_page_dialogs.h"

#include "banking/bank_look_up.h"
#include "settings/settings_page_widgets.h"
#include "views/mahnung/mahn_edit_dlg.h"

void InstallSettingsPageDialogs() {
  SettingsPageDialogs d = GetSettingsPageDialogs();
  d.mahn_edit = [](plat::ui::Window* parent, int level, MahnStufeValues& m) { return EditMahnStufe(level, m, parent); };
  d.variable_waehlen = ChooseTextVariable;
  d.bank_look_up = LookUpBankInLibrary;
  SetSettingsPageDialogs(std::move(d));
}
