// Renders a window's widget (children included) into an image, or takes its
// area from what the screen shows.
#include "platform/ui/snapshot.h"

#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "image_data.h"
#include "window_impl.h"

namespace plat::ui {

Image Snapshot(const Window& window) {
  QWidget* w = window.impl().widget;
  if (!w) return Image();
  return ImageFrom(w->grab().toImage());
}

Image ScreenSnapshot(const Window& window) {
  QWidget* w = window.impl().widget;
  if (!w || !w->isVisible()) return Image();
  QWidget* top = w->window();
  QScreen* screen = top->screen();
  if (!screen || !top->windowHandle()) return Image();
  const QPoint at = w->mapTo(top, QPoint(0, 0));
  return ImageFrom(screen->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height()).toImage());
}

}  // namespace plat::ui
