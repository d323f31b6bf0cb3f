// Hands the painting of a tab control's tabs to a TabPainter: the frames stay
// the system's, the painter paints the background and each tab's inside.
#include "platform/ui/tab_painter.h"

#include "tab_widget.h"
#include "window_impl.h"

namespace plat::ui {

void SetTabPainter(TabControl& tabs, TabPainter* painter) {
  auto* w = static_cast<TabWidget*>(tabs.impl().widget.data());
  w->painter = painter;
  w->update();
}

}  // namespace plat::ui
