// The templates, menus and toolbars of the article, payments and statistics
// views, the article sheet, the payment dialog and sheet and the period dialog.
#pragma once

namespace plat::ui {
class Module;
}

void AddListenResources(plat::ui::Module& module);
