// The views built into the program, one line each.
#include "app/module_table.h"
#include "views/adressen/adress_dlg.h"
#include "views/hauptmenue_dlg.h"

void RegisterModuleViews() {
  RegisterModuleView(1, [](plat::ui::Window& f, int id) { return std::make_unique<CAdressDlg>(f, id); });
  RegisterModuleView(4, [](plat::ui::Window& f, int) { return std::make_unique<CHauptmenueDlg>(f); });
}
