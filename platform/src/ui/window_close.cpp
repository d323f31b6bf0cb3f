// The window manager's close of a top-level window, through its platform window.
#include "platform/ui/window_close.h"

#include <QWidget>
#include <QWindow>

#include "window_impl.h"

namespace plat::ui {

bool CloseAsWindowManager(Window& window) {
  QWidget* widget = window.impl().widget;
  if (!widget || !widget->isWindow()) return false;
  QWindow* handle = widget->windowHandle();
  return handle ? handle->close() : widget->close();
}

}  // namespace plat::ui
