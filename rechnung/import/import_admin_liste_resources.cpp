// Collects the templates of the customer list, administration and take-over.
#include "import/import_admin_liste_resources.h"

#include "import/kelmar_dlg.h"

void AddListeAdminImportResources(plat::ui::Module& module) { AddKelmarResources(module); }
