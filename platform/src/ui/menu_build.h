// Filling Qt menus from menu items, with command states asked before showing.
#pragma once

#include <QMenu>

#include <functional>
#include <vector>

#include "platform/ui/app.h"
#include "platform/ui/resources.h"

namespace plat::ui {

using StateQuery = std::function<CommandState(int id)>;
using CommandSink = std::function<void(int id)>;

// Adds the items to the menu; before the menu (or a submenu) shows, every
// command's state is asked; a chosen command goes to the sink.
void FillMenu(QMenu* menu, const std::vector<MenuItem>& items, const StateQuery& query, const CommandSink& sink);

}  // namespace plat::ui
