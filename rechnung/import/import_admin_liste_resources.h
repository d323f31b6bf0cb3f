// The templates of the customer list, the administration view and the data
// take-over, added to the program's resources in one call.
#pragma once

namespace plat::ui {
class Module;
}

void AddListeAdminImportResources(plat::ui::Module& module);
