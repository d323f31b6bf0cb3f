// The registered command window.
#include "views/command_window.h"

#include "platform/ui/app.h"
#include "platform/ui/window.h"

namespace views {
namespace {

// Keeps one window pointer for the whole program. It is not owned, so nullptr must be registered
// before that window is destroyed.
plat::ui::Window* g_window = nullptr;

}  // namespace

void SetCommandWindow(plat::ui::Window* window) { g_window = window; }
plat::ui::Window* CommandWindow() { return g_window; }

bool PostProgramCommand(int command) {
  if (!g_window) return false;
  plat::ui::PostCommand(*g_window, command);
  return true;
}

}  // namespace views
