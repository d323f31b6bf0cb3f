// The views built into the program, one line each.
#include "app/module_table.h"
#include "views/hauptmenue_dlg.h"

void RegisterModuleViews() {
  RegisterModuleView(4, [](plat::ui::Window& f, int) { return std::make_unique<CHauptmenueDlg>(f); });
}
