// The settings sheet on the screen: the eight pages over the values, and the
// ports that run it over a parent window.
#pragma once

#include <memory>

#include "settings/settings_page_widgets.h"
#include "settings/settings_sheet.h"
#include "ui/bg_sheet.h"

// The pages over the values; they must outlive the sheet's window.
struct CSettingsPages {
  explicit CSettingsPages(SettingsSheetValues& v);
  CStammGruppenPage gruppen_;
  CStammOptionPage optionen_;
  CStammDruckenPage drucken_;
  CStammRechnungPage agb_;
  CStammFelderPage felder_;
  CStammPdfPage pdf_;
  CStammMahnungPage mahnungen_;
  CStammBankPage bank_;
};

class CSettingsSheet : public CBgPropertySheet {
 public:
  CSettingsSheet(CSettingsPages& pages, plat::ui::Window* parent);
};

// The ports that show the sheet modally over the parent and ask through the
// rich-text message box.
SettingsSheetPorts SettingsSheetPortsOver(plat::ui::Window* parent);
