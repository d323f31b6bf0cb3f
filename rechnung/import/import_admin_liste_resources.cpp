// Collects the templates of the customer list, administration and take-over.
#include "import/import_admin_liste_resources.h"

#include "import/kelmar_dlg.h"
#include "views/admin/admin_dlg.h"
#include "views/kundenliste/liste_dlg.h"

void AddListeAdminImportResources(plat::ui::Module& module) {
  AddListeResources(module);
  AddAdminResources(module);
  AddKelmarResources(module);
}
