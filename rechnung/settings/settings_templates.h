// The dialog templates of the settings sheet's pages, of the two small text
// dialogs and of the letterhead dialog, with their control ids.
#pragma once

namespace plat::ui {
class Module;
}

enum SettingsTemplateId : int {
  IDD_STAMM_GRUPPEN = 136,
  IDD_STAMM_OPTION = 152,
  IDD_STAMM_DRUCKEN = 153,
  IDD_STAMM_AGB = 170,
  IDD_SCHLUSSTEXT_EDIT = 171,
  IDD_STAMM_MAHNUNG = 174,
  IDD_STAMM_BANK = 189,
  IDD_BRIEFPAPIER = 204,
  IDD_STAMM_FELDER = 211,
  IDD_RECHNUNG_FELD_EDIT = 213,
  IDD_STAMM_PDF = 215,
  IDC_STAMM_MAIL_KONTO = 1176,  // page "PDF": the account for mails without a compose window
};

void AddSettingsTemplates(plat::ui::Module& module);
