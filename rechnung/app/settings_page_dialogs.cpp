// The settings pages' entry points into the address, dunning and banking rooms.
#include "app/settings_page_dialogs.h"

#include <string>

#include "banking/bank_look_up.h"
#include "platform/msgbox_flags.h"
#include "settings/settings_page_widgets.h"
#include "views/adressen/adress_sheet.h"

void InstallSettingsPageDialogs() {
  SettingsPageDialogs d;
  d.gruppe_edit = [](plat::ui::Window* parent, std::string& text, int& picture) {
    CGruppenEditDlg dlg(text, picture, parent);
    return dlg.DoModal() == plat::kIdOk;
  };
  d.bank_look_up = LookUpBankInLibrary;
  SetSettingsPageDialogs(std::move(d));
}
