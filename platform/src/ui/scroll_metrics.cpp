// Scroll bar width from the style, as the windows' own scroll bars size themselves.
#include "platform/ui/scroll_metrics.h"

#include <QScrollBar>

namespace plat::ui {

int VerticalScrollBarWidth() {
  QScrollBar bar(Qt::Vertical);
  return bar.sizeHint().width();
}

}  // namespace plat::ui
