// What a Window holds behind its interface, and the event bridge that turns
// Qt events on its widget into the window's hooks.
#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace plat::ui {

class EventBridge : public QObject {
 public:
  explicit EventBridge(Window* window) : window_(window) {}
  bool eventFilter(QObject* obj, QEvent* event) override;

 private:
  bool Paint(QWidget* target);
  Window* window_;
};

struct Window::Impl {
  Window* self = nullptr;
  WindowKind kind = WindowKind::kGeneric;
  QPointer<QWidget> widget;
  QWidget* client = nullptr;  // where child widgets go (widget unless a frame has a central part)
  Window* parent = nullptr;
  std::vector<std::unique_ptr<Window>> children;
  int id = 0;
  std::string text;
  std::uint32_t style = 0;
  std::uint64_t serial = 0;
  bool owner_draw = false;   // paints itself completely through OnDrawItem
  bool self_paint = false;   // paints itself completely through OnEraseBackground/OnPaint
  bool destroyed = false;
  std::unique_ptr<EventBridge> bridge;
  QScrollBar* vscroll = nullptr;
  // Controls that draw into a scroll area supply its viewport: a change of the
  // viewport's size (a scroll bar coming or going) is told as a size change
  // with the viewport's width.
  std::function<QWidget*()> viewport;
  // Controls whose text lives in the widget supply these.
  std::function<std::string()> get_text;
  std::function<void(const std::string&)> set_text;
  // Controls that read their styles apply the styles they took over by replacement.
  std::function<void()> adopt_style;
  // Controls whose widget differs from the rectangle asked for (a drop-down combo
  // box shows its closed field; the height asked for is its open list's).
  std::function<QRect(const QRect&)> fit_geometry;
  QRect asked;  // the rectangle last asked for through AddChild or Move
  std::optional<Font> font;  // set by SetFont or the dialog's template; else the parent's

  // Places the widget for the rectangle asked for.
  void Place(const QRect& r);

  QWidget* Client() const { return client ? client : widget.data(); }
  // Installs the bridge on another widget that receives this window's events (viewports).
  void Watch(QWidget* w);
};

// A new top-level dialog widget, made on the UI thread whichever thread asks.
QWidget* NewDialogWidget();
// The window with the serial, if it still exists.
Window* LiveWindow(std::uint64_t serial);
// The window whose widget (or a viewport of it) is w.
Window* WindowOfWidget(const QWidget* w);
// Tells the control's own object, then (unless handled) its parent; returns
// the notification as the handlers left it (veto).
Notification NotifyParent(Window& from, Notification n);
// A command for the window: a main window routes it, any other window handles it itself.
void DeliverCommand(Window& window, int id);
// Calls OnDestroy on the window and its children (children after their parent).
void SendDestroy(Window& window);

}  // namespace plat::ui
