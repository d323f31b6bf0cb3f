// The program's resources: its dialog templates, pictures and strings in one
// module that the program's dialogs load from.
#pragma once

#include "platform/ui/resources.h"

enum RechnungResourceId : int {
  IDD_NACHNAHME_WERBUNG = 214,
  IDB_NACHNAHME_WERBUNG = 215,
  IDC_NACHNAHME_TEXT = 1228,
};

const plat::ui::Module& RechnungModule();
