// Registers the invoice journal's template, menus and toolbar into a module.
#pragma once

namespace plat::ui {
class Module;
}

void AddJournalResources(plat::ui::Module& m);
