// Registers the dunning view's template, menus and toolbar into a module.
#pragma once

namespace plat::ui {
class Module;
}

void AddMahnungResources(plat::ui::Module& m);
