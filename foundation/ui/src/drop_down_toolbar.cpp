// Building the drop-down toolbar from its resource and showing its popup menus.
#include "ui/drop_down_toolbar.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/app.h"
#include "platform/ui/menu.h"
#include "ui/theme.h"

namespace ui {

// Builds a toolbar from its resource and opens popup menus under chosen buttons. CreateFromBitmap
// collects the buttons in buttons_, AddDropDown marks them and fills a slot with the menu, and
// Realize hands them to the toolbar, so the calls belong in that order. ShowDropDownMenu later
// finds the menu through the slots.
int DropDownButtonWidth(int display_width, int buttons, int separators) {
  if (display_width <= 0) return 50;
  // A display of 800 with 12 buttons and 3 separators gives (800 - 24 - 8) / 12 = 64. The result
  // stays within 30 to 100, and a count of zero buttons is divided as one.
  return std::clamp((display_width - 8 * separators - 8) / std::max(buttons, 1), 30, 100);
}

// Takes what follows the first line feed, so "A\nB" becomes "B"; a string without one is used
// whole.
std::string ButtonLabelOf(const std::string& command_string) {
  if (command_string.empty()) return "NO TEXT";
  const std::size_t lf = command_string.find('\n');
  return lf == std::string::npos ? command_string : command_string.substr(lf + 1);
}

}  // namespace ui

int CDropDownToolBar::CreateFromBitmap(int toolbar_id, int bitmap_id) {
  const plat::ui::Module& module = ui::ResourceModule();
  const plat::ui::ToolbarResource* res = module.FindToolbar(toolbar_id);
  if (!res) return 0;
  // Command 0 stands for a separator, and the remaining entries are buttons.
  const int buttons = static_cast<int>(std::count_if(res->commands.begin(), res->commands.end(), [](int c) { return c != 0; }));
  const int separators = static_cast<int>(res->commands.size()) - buttons;
  button_width_ = ui::DropDownButtonWidth(plat::ui::ScreenSize().cx, buttons, separators);
  SetButtonWidth(30, button_width_);
  // A given bitmap is cut into images 22 wide; with id 0 the resource's own bitmap and image width
  // apply.
  if (bitmap_id != 0) SetImages(plat::ui::ImageList(module.LoadBitmap(bitmap_id), 22, 0xFF00FF));
  else SetImages(plat::ui::ImageList(module.LoadBitmap(res->bitmap_id), res->image_cx, 0xFF00FF));
  buttons_.clear();
  int image = 0;
  for (int command : res->commands) {
    plat::ui::ToolbarButton b;
    b.command = command;
    if (command != 0) {
      // Separators use up no image: commands 5, 0, 7 get images 0, none and 1.
      b.image = image++;
      b.label = ui::ButtonLabelOf(module.LoadString(command));
      b.tooltip = b.label;
    }
    buttons_.push_back(b);
  }
  return 1;
}

// A slot is free while its command is 0. Registering a command twice takes a second slot, but the
// lookup finds the first, so the earlier menu stays in use. Returns 0 when no slot is free.
int CDropDownToolBar::AddDropDown(int command, int menu_id) {
  for (plat::ui::ToolbarButton& b : buttons_)
    if (b.command == command && command != 0) b.drop_down = true;
  for (Slot& s : slots_) {
    if (s.command != 0) continue;
    s = {command, menu_id};
    return 1;
  }
  return 0;
}

// Drop-down marks set after this call no longer reach the buttons already handed over. A second
// call would hand over the same buttons again.
void CDropDownToolBar::Realize() {
  for (const plat::ui::ToolbarButton& b : buttons_) AddButton(b);
}

bool CDropDownToolBar::HasDropDown(int command) const {
  return command != 0 && std::any_of(slots_.begin(), slots_.end(), [command](const Slot& s) { return s.command == command; });
}

int CDropDownToolBar::ShowDropDownMenu(int command, plat::ui::Window& owner) {
  const auto slot = std::find_if(slots_.begin(), slots_.end(), [command](const Slot& s) { return s.command == command && command != 0; });
  if (slot == slots_.end()) return 0;
  const plat::ui::Rect r = ButtonRect(command);
  // A command without a visible rectangle on the bar has no place to open a menu at.
  if (r.IsEmpty()) return 0;
  if (slot->menu_id == 0) {
    // A registration without menu is a fault of the program, not of the user.
    std::fprintf(stderr, "drop-down button %d has no menu id\n", command);
    return 0;
  }
  const plat::ui::MenuResource* menu = ui::ResourceModule().FindMenu(slot->menu_id);
  if (!menu) return 0;
  // The button is checked around the popup call, and the popup starts at its lower left corner.
  SetChecked(command, true);
  plat::ui::Menu(*menu).SubMenu(0).TrackPopup(ClientToScreen({r.left, r.bottom}), owner);
  SetChecked(command, false);
  return 1;
}
