// The close that a window manager sends when the user clicks a window's close
// button, for tests and tools that drive a program without toolkit headers: it
// takes the platform window's way, so a window that a modal dialog blocks stays
// open as it does for the user.
#pragma once

#include "platform/ui/window.h"

namespace plat::ui {

// Asks the top-level window to close; true when it accepted and closed.
bool CloseAsWindowManager(Window& window);

}  // namespace plat::ui
