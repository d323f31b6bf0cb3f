// The views built into the program and the frame commands that open another
// room's dialog, one line each.
#include "app/main_frame.h"
#include "app/module_table.h"
#include "import/kelmar_dlg.h"
#include "settings/settings_sheet_window.h"
#include "views/admin/admin_dlg.h"
#include "views/adressen/adress_dlg.h"
#include "views/artikel/artikel_dlg.h"
#include "views/einzug/einzug_dlg.h"
#include "views/hauptmenue_dlg.h"
#include "views/journal/journal_dlg.h"
#include "views/kundenliste/liste_dlg.h"
#include "views/lieferung/liefer_dlg.h"
#include "views/mahnung/mahnung_dlg.h"
#include "views/statistik/statistik_dlg.h"
#include "views/zahlungen/zahlungen_dlg.h"

// Ties module numbers and command ids to the code that opens the matching window. Registration
// only stores lambdas; a view or dialog is constructed later, when its lambda is called with the
// frame. Start-up calls both functions before it creates the main window, because a module without
// a stored factory cannot be shown.
void RegisterModuleViews() {
  RegisterFrameCommand(ID_DATENUEBERNAHME, [](CMainFrame& f) { CKelmarDlg(&f).DoModal(); });
  // Only the address view receives the record id. The other ten lambdas leave that parameter
  // unnamed, so a preselection passed to them has no effect.
  RegisterModuleView(1, [](plat::ui::Window& f, int id) { return std::make_unique<CAdressDlg>(f, id); });
  RegisterModuleView(2, [](plat::ui::Window& f, int) { return std::make_unique<CArtikelDlg>(f); });
  RegisterModuleView(3, [](plat::ui::Window& f, int) { return std::make_unique<CJournalDlg>(f); });
  RegisterModuleView(4, [](plat::ui::Window& f, int) { return std::make_unique<CHauptmenueDlg>(f); });
  RegisterModuleView(5, [](plat::ui::Window& f, int) { return std::make_unique<CZahlungenDlg>(f); });
  RegisterModuleView(6, [](plat::ui::Window& f, int) { return std::make_unique<CMahnungDlg>(f); });
  RegisterModuleView(7, [](plat::ui::Window& f, int) { return std::make_unique<CStatistikDlg>(f); });
  RegisterModuleView(8, [](plat::ui::Window& f, int) { return std::make_unique<CEinzugDlg>(f); });
  RegisterModuleView(9, [](plat::ui::Window& f, int) { return std::make_unique<CAdminDlg>(f); });
  RegisterModuleView(10, [](plat::ui::Window& f, int) { return std::make_unique<CLieferDlg>(f); });
  RegisterModuleView(11, [](plat::ui::Window& f, int) { return std::make_unique<CListeDlg>(f); });
}

void RegisterSettingsSheetCommand() {
  // The lambda captures nothing and builds the ports from the frame it is given, so no frame
  // pointer is kept between two calls.
  RegisterFrameCommand(ID_EINSTELLUNGEN, [](CMainFrame& f) { RunSettingsSheet(SettingsSheetPortsOver(&f)); });
}
