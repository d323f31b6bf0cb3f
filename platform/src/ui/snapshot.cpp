// Renders a window's widget (children included) into an image.
#include "platform/ui/snapshot.h"

#include <QPixmap>

#include "image_data.h"
#include "window_impl.h"

namespace plat::ui {

Image Snapshot(const Window& window) {
  QWidget* w = window.impl().widget;
  if (!w) return Image();
  return ImageFrom(w->grab().toImage());
}

}  // namespace plat::ui
