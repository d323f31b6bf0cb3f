// The settings pages' entry points into the address, dunning and banking rooms.
#include "app/settings_page_dialogs.h"

#include <string>

#include "platform/msgbox_flags.h"
#include "settings/settings_page_widgets.h"
#include "views/adressen/adress_sheet.h"
#include "views/mahnung/mahn_edit_dlg.h"

void InstallSettingsPageDialogs() {
  SettingsPageDialogs d;
  d.gruppe_edit = [](plat::ui::Window* parent, std::string& text, int& picture) {
    CGruppenEditDlg dlg(text, picture, parent);
    return dlg.DoModal() == plat::kIdOk;
  };
  d.mahn_edit = [](plat::ui::Window* parent, int level, MahnStufeValues& m) { return EditMahnStufe(level, m, parent); };
  d.variable_waehlen = ChooseTextVariable;
  SetSettingsPageDialogs(std::move(d));
}
