// The installer's resources: the wizard pages, the package builder's dialogs
// and pages, their strings, the list images and the program icon.
#pragma once

#include "platform/ui/resources.h"

enum AufbaukitResourceId : int {
  IDD_ABOUTBOX = 100,   // program icon and version line
  IDM_ABOUTBOX = 16,    // the command of the item "&Info über Setup..." (string 101)
  IDS_ABOUTBOX = 101,
  IDD_SETUPCREATOR = 102,
  IDR_MAINFRAME = 128,  // the program icon
  IDB_LISTIMAGES = 129,
  IDD_INFOPAGE0 = 130,
  IDD_NAME = 131,
  IDD_INFOPAGE1 = 132,
  IDD_EDITFILE = 133,
  IDD_INFOPAGE2 = 134,
  IDD_SETUPPAGE0 = 135,
  IDD_SETUPPAGE1 = 136,
  IDD_SETUPPAGE3 = 138,
};

// Control ids; the pages share numbers as their dialogs do.
enum AufbaukitControlId : int {
  IDC_LIST = 1000,
  IDC_TEXT1 = 1001,
  IDC_TEXT2 = 1002,
  IDC_FIELD = 1003,
  IDC_FIELD2 = 1004,
  IDC_FIELD3 = 1005,
  IDC_BUTTON6 = 1006,
  IDC_COMBO = 1012,
  IDC_CHECK1 = 1014,
  IDC_BILD = 1015,
  IDC_BROWSE = 1016,
  IDC_PREVIEW = 1017,
  IDC_NOTE = 1018,
  IDC_HINT = 1019,
  IDC_ZIPNAME = 1020,
  IDC_AUTOSTART = 1023,
  IDC_ENDUNG = 1024,
  IDC_REGISTER = 1025,
  IDC_CHECK2 = 1026,
  IDC_DLL = 1027,
};

const plat::ui::Module& AufbaukitModule();
