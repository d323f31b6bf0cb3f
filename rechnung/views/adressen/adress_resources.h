// Registers the address view's and the address sheet's resources into a module.
#pragma once

namespace plat::ui {
class Module;
}

void AddAdressResources(plat::ui::Module& m);
