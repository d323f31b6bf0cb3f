// A picture of a window as it is drawn now (with its children), for tests and
// previews that a person looks at.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/window.h"

namespace plat::ui {

Image Snapshot(const Window& window);

}  // namespace plat::ui
