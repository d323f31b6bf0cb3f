// Registers the delivery view's and its dialogs' resources into a module.
#pragma once

namespace plat::ui {
class Module;
}

void AddLieferResources(plat::ui::Module& m);
