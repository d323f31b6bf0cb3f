// The widget behind a tab control. Owner-drawn tabs keep the frames the system
// draws; the owner (the control's OnDrawItem, or a TabPainter that took the
// control over) paints only the inside of each tab.
#pragma once

#include <QStylePainter>
#include <QTabBar>

#include "platform/ui/tab_painter.h"
#include "platform/ui/window.h"

namespace plat::ui {

class TabWidget : public QTabBar {
 public:
  TabWidget();
  TabControl* owner = nullptr;
  bool owner_draw = false;
  TabPainter* painter = nullptr;  // paints instead of the owner when set

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void DrawTab(QStylePainter& p, Canvas& canvas, int index);
};

}  // namespace plat::ui
