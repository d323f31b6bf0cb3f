// The window the module views post the program's commands to: the main window,
// registered when it is made.
#pragma once

namespace plat::ui {
class Window;
}

namespace views {

void SetCommandWindow(plat::ui::Window* window);
// nullptr while no main window is registered.
plat::ui::Window* CommandWindow();
// Posts the command to that window; false when none is registered.
bool PostProgramCommand(int command);

}  // namespace views
