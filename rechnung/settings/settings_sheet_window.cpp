// The settings sheet over its pages and the ports that run it.
#include "settings/settings_sheet_window.h"

#include "platform/msgbox_flags.h"
#include "res/rechnung_module.h"
#include "settings/settings_sheet.h"
#include "settings/settings_strings.h"
#include "ui/desktop_message_box.h"

// Puts the sheet on the screen: the pages keep references into one set of values, the sheet lists
// these pages, and the ports run it modally. The values must therefore outlive the pages.
CSettingsPages::CSettingsPages(SettingsSheetValues& v)
    : gruppen_(v.gruppen),
      optionen_(v.optionen),
      drucken_(v.drucken),
      agb_(v.agb),
      felder_(v.felder),
      pdf_(v.pdf_mail_text),
      mahnungen_(v.mahnungen),
      bank_(v.bank) {}

CSettingsSheet::CSettingsSheet(CSettingsPages& p, plat::ui::Window* parent)
    : CBgPropertySheet(IDS_EINSTELLUNGEN, parent, 0, RechnungModule()) {
  // The list type is spelled out because the addresses have different page types; their order is
  // the order of adding.
  for (plat::ui::PropertyPage* page : std::initializer_list<plat::ui::PropertyPage*>{
           &p.gruppen_, &p.optionen_, &p.drucken_, &p.agb_, &p.felder_, &p.pdf_, &p.mahnungen_, &p.bank_})
    AddPage(page);
}

SettingsSheetPorts SettingsSheetPortsOver(plat::ui::Window* parent) {
  SettingsSheetPorts p;
  p.run_sheet = [parent](SettingsSheetValues& values) {
    // Declared before the sheet, so the pages are destroyed after it.
    CSettingsPages pages(values);
    CSettingsSheet sheet(pages, parent);
    return sheet.DoModal() == plat::kIdOk;
  };
  p.ask = [](const std::string& text, unsigned flags) { return HtmlMessageBox(text, flags); };
  return p;
}

SettingsSheetPorts DefaultSettingsSheetPorts() { return SettingsSheetPortsOver(nullptr); }
