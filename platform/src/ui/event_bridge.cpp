// Turns Qt events on a window's widget into the window's hooks: painting,
// size, mouse, context menu, focus and keys.
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "canvas_state.h"
#include "platform/ui/main_window.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

constexpr int kIdCancelCommand = 2;

// Goes through the top-level window because source may be the target's viewport or the target
// itself, and mapTo accepts only an ancestor. Buttons are those held after the event, so a release
// no longer reports the released one.
MouseEvent ToMouse(QWidget* source, QWidget* target, const QMouseEvent* e) {
  QPoint p = source->mapTo(target->window(), e->position().toPoint());
  p = target->mapFrom(target->window(), p);
  unsigned keys = 0;
  if (e->buttons() & Qt::LeftButton) keys |= kMouseLeft;
  if (e->buttons() & Qt::RightButton) keys |= kMouseRight;
  if (e->buttons() & Qt::MiddleButton) keys |= kMouseMiddle;
  if (e->modifiers() & Qt::ShiftModifier) keys |= kMouseShift;
  if (e->modifiers() & Qt::ControlModifier) keys |= kMouseCtrl;
  return {{p.x(), p.y()}, keys};
}

}  // namespace

// True tells the event filter to suppress the widget's own painting. Child parts such as a
// viewport, and tab controls, are left to Qt.
bool EventBridge::Paint(QWidget* target) {
  Window::Impl& im = window_->impl();
  if (target != im.widget || im.kind == WindowKind::kTabControl) return false;
  Canvas canvas(WidgetCanvasState(target));
  if (im.owner_draw) {
    auto* button = qobject_cast<QAbstractButton*>(target);
    DrawItemInfo info;
    info.rect = window_->ClientRect();
    info.selected = button && button->isDown();
    info.focused = target->hasFocus();
    info.disabled = !target->isEnabled();
    window_->OnEraseBackground(canvas);
    window_->OnDrawItem(canvas, info);
    return true;
  }
  // Here the hooks draw the whole window, so their results are ignored and Qt paints nothing.
  if (im.self_paint) {
    window_->OnEraseBackground(canvas);
    window_->OnPaint(canvas);
    return true;
  }
  // Both results are stored before they are combined, since a direct || would skip OnPaint
  // whenever the background was erased. If neither hook drew, the widget paints itself as usual.
  const bool erased = window_->OnEraseBackground(canvas);
  const bool painted = window_->OnPaint(canvas);
  return erased || painted;
}

// Returning true stops the event before the widget gets it; false lets Qt carry on. For most mouse
// and key events the window's hook makes that choice.
bool EventBridge::eventFilter(QObject* obj, QEvent* event) {
  auto* source = qobject_cast<QWidget*>(obj);
  QWidget* target = window_->impl().widget;
  if (!source || !target) return false;
  switch (event->type()) {
    case QEvent::Paint:
      return Paint(source);
    case QEvent::Resize:
      if (source == target) {
        // The bar is laid over the right edge by hand: with a target 200 wide and a bar 15 wide it
        // starts at x 185. It is placed before OnSize runs.
        if (QScrollBar* bar = window_->impl().vscroll) {
          const int w = bar->sizeHint().width();
          bar->setGeometry(target->width() - w, 0, w, target->height());
        }
        window_->OnSize(target->width(), target->height());
      } else if (window_->impl().viewport && source == window_->impl().viewport()) {
        // Reports the viewport's width but the height of the whole widget.
        window_->OnSize(source->width(), target->height());
      }
      return false;
    case QEvent::MouseMove:
      window_->OnMouseMove(ToMouse(source, target, static_cast<QMouseEvent*>(event)));
      return false;
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      MouseEvent m = ToMouse(source, target, e);
      if (e->button() == Qt::RightButton) return window_->OnRightClick(m);
      if (e->button() == Qt::LeftButton) return window_->OnMouseDown(m);
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      return e->button() == Qt::LeftButton && window_->OnMouseUp(ToMouse(source, target, e));
    }
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      return e->button() == Qt::LeftButton && window_->OnDoubleClick(ToMouse(source, target, e));
    }
    case QEvent::Wheel:
      // A window with its own scroll bar scrolls by lines, three per notch.
      if (QScrollBar* bar = window_->impl().vscroll; bar && source == target) {
        // A standard notch is 120, so -120 gives -3 and three kLineDown requests. The bar's value
        // is read anew for each one, as the hook may have moved it.
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 40;
        for (int i = 0; i < std::abs(steps); ++i)
          window_->OnScroll(steps > 0 ? ScrollRequest::kLineUp : ScrollRequest::kLineDown, bar->value());
        return true;
      }
      return false;
    case QEvent::ContextMenu: {
      QPoint g = static_cast<QContextMenuEvent*>(event)->globalPos();
      return window_->OnContextMenu({g.x(), g.y()});
    }
    case QEvent::FocusIn:
      // Focus changes are only observed, never swallowed. Edit fields also tell their parent, on
      // entering here and on leaving below.
      if (source == target) {
        window_->OnFocusIn();
        if (window_->Kind() == WindowKind::kEdit) NotifyParent(*window_, {Notify::kSetFocus});
      }
      return false;
    case QEvent::FocusOut:
      if (source == target) {
        window_->OnFocusOut();
        if (window_->Kind() == WindowKind::kEdit) NotifyParent(*window_, {Notify::kEditLeft});
      }
      return false;
    case QEvent::KeyPress: {
      auto* e = static_cast<QKeyEvent*>(event);
      const int key = KeyCodeOf(e->key());
      // A key without a code of its own (0) goes straight to the widget.
      return key != 0 && window_->OnKeyDown(key, ModifiersOf(e->modifiers()));
    }
    case QEvent::Close:
      // The close box of a dialog is its Cancel command.
      if (event->spontaneous() && (window_->Kind() == WindowKind::kDialog || window_->Kind() == WindowKind::kPropertySheet)) {
        event->ignore();
        window_->OnCommand(kIdCancelCommand);
        return true;
      }
      // OnClose may veto. Stopping the event is not enough: a close event starts out accepted, so
      // without ignore() Qt would still close the window.
      if (auto* frame = dynamic_cast<MainWindow*>(window_); frame && source == target && !frame->OnClose()) {
        event->ignore();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace plat::ui
