// Hands the paint events of a tab control to a TabPainter through an event
// filter installed after the layer's own, so it sees them first.
#include "platform/ui/tab_painter.h"

#include <QEvent>
#include <QPainter>
#include <QTabBar>

#include "canvas_state.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

class TabPaintFilter : public QObject {
 public:
  TabPaintFilter(TabControl* tabs, TabPainter* painter, QObject* parent) : QObject(parent), tabs_(tabs), painter_(painter) {}
  void SetPainter(TabPainter* painter) { painter_ = painter; }

  bool eventFilter(QObject* obj, QEvent* event) override {
    auto* bar = qobject_cast<QTabBar*>(obj);
    if (!bar || event->type() != QEvent::Paint || !painter_) return false;
    QPainter p(bar);
    Canvas canvas(PainterCanvasState(&p, bar->rect(), 96));
    painter_->EraseTabs(canvas, *tabs_);
    for (int i = 0; i < tabs_->Count(); ++i) {
      DrawItemInfo info;
      info.item = i;
      info.rect = tabs_->TabRect(i);
      info.selected = i == tabs_->Selection();
      info.disabled = !bar->isEnabled();
      canvas.Save();
      painter_->DrawTab(canvas, *tabs_, info);
      canvas.Restore();
    }
    return true;
  }

 private:
  TabControl* tabs_;
  TabPainter* painter_;
};

}  // namespace

void SetTabPainter(TabControl& tabs, TabPainter* painter) {
  QWidget* w = tabs.impl().widget;
  TabPaintFilter* filter = nullptr;
  for (QObject* child : w->children())
    if (auto* f = dynamic_cast<TabPaintFilter*>(child)) filter = f;
  if (!filter) {
    filter = new TabPaintFilter(&tabs, painter, w);
    w->installEventFilter(filter);
  }
  filter->SetPainter(painter);
  w->update();
}

}  // namespace plat::ui
