// Registers the direct-debit view's templates, menus and toolbar into a module.
#pragma once

namespace plat::ui {
class Module;
}

void AddEinzugResources(plat::ui::Module& m);
