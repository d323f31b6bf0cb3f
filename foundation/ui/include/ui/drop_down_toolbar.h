// The toolbar of the module views: text labels under 22 x 20 images, button
// widths from the display width, and up to ten buttons that open a popup menu.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/main_window.h"

namespace ui {

// (D - 8 * separators - 8) / buttons within 30..100 for a display width D, else 50.
int DropDownButtonWidth(int display_width, int buttons, int separators);
// The label of a command string: the part after its first line feed (the
// tool-tip part), the whole string without one, "NO TEXT" without a string.
std::string ButtonLabelOf(const std::string& command_string);

}  // namespace ui

class CDropDownToolBar : public plat::ui::Toolbar {
 public:
  static constexpr int kSlots = 10;

  CDropDownToolBar() = default;

  // Builds the buttons from the toolbar resource with images from the bitmap
  // (0: the resource's own strip). 1 on success, 0 when the resource is missing.
  int CreateFromBitmap(int toolbar_id, int bitmap_id);
  // Gives the buttons of the command the drop-down style and takes the first
  // free slot; 0 when all ten slots are taken.
  int AddDropDown(int command, int menu_id);
  // Hands the built buttons to the bar; the drop-downs added until then count.
  void Realize();
  // Tracks the first popup of the button's menu under the button; its commands
  // go to the owner. 0 when the button has no slot, no place or no menu.
  int ShowDropDownMenu(int command, plat::ui::Window& owner);
  // Whether a slot holds the command.
  bool HasDropDown(int command) const;

  int ButtonWidth() const { return button_width_; }
  const std::vector<plat::ui::ToolbarButton>& BuiltButtons() const { return buttons_; }

 private:
  struct Slot {
    int command = 0;
    int menu_id = 0;
  };
  std::array<Slot, kSlots> slots_{};
  std::vector<plat::ui::ToolbarButton> buttons_;
  int button_width_ = 50;
};
