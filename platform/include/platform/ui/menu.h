// Menus: built from a menu resource or item by item, used as the menu bar or
// tracked as a popup at a screen point.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/geometry.h"
#include "platform/ui/resources.h"

namespace plat::ui {

class Window;
struct CommandState;

class Menu {
 public:
  Menu();
  explicit Menu(const MenuResource& resource);
  ~Menu();
  Menu(const Menu&);
  Menu& operator=(const Menu&);

  void AddItem(std::string_view text, int id);
  void AddSeparator();
  void AddSubMenu(std::string_view text, const Menu& sub);
  int Count() const;
  // The popup at the index (an empty menu when the item has none).
  Menu SubMenu(int index) const;
  const MenuResource& Items() const { return items_; }

  // Shows the menu at a screen point and routes the chosen command to the
  // target (after asking it for the command states: a main window its route,
  // another target itself; a command it neither answers nor has is disabled).
  // Returns the command, 0 for none.
  int TrackPopup(Point screen, Window& target) const;

 private:
  MenuResource items_;
};

// What a popup tracked for the target asks: the command's state (a main
// window's route, else the target's own answer, disabled when it has no
// handler), and whether the target or its route has the command.
CommandState PopupCommandState(Window& target, int id);
bool PopupTargetHasCommand(Window& target, int id);

}  // namespace plat::ui
