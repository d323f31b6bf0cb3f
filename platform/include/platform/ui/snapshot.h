// Pictures of a window for tests and previews that a person looks at: drawn
// afresh (with its children), or as the screen shows it now, which is what the
// window's repaints left there.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/window.h"

namespace plat::ui {

Image Snapshot(const Window& window);
// The window's area as its top-level window shows it on the screen; a null
// image when the window is not shown.
Image ScreenSnapshot(const Window& window);

}  // namespace plat::ui
