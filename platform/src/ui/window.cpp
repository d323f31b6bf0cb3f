// Windows: identity, text, geometry, state, children in Z order, replacing a
// child by id, and the registry that lets queued work find live windows.
#include "window_impl.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/main_window.h"
#include "image_data.h"
#include "qt_glue.h"

namespace plat::ui {
namespace {

// Registers windows by serial number and carries their state between the platform's interface and
// the Qt widgets underneath. A window owns its children through unique_ptr while Qt separately
// parents their widgets; adding, replacing and destroying a child keep the two trees in step. A
// watched widget carries the serial as a property, so a widget or a queued call leads back through
// the registry to a live window or to null. DestroyChild and ReplaceChild run the OnDestroy hooks
// through SendDestroy before the destructor takes the widget apart.
std::mutex g_registry_mutex;
std::unordered_map<std::uint64_t, Window*> g_registry;
// Serials count up from 1 and are not reused, so a stale one cannot reach a newer window that
// happens to sit at the same address. Guarded by g_registry_mutex.
std::uint64_t g_next_serial = 1;

const char kWindowProperty[] = "platWindow";

}  // namespace

Window* LiveWindow(std::uint64_t serial) {
  std::lock_guard lock(g_registry_mutex);
  auto it = g_registry.find(serial);
  return it == g_registry.end() ? nullptr : it->second;
}

QWidget* NewDialogWidget() {
  QWidget* widget = nullptr;
  // The lambda writes to a local by reference, so this relies on RunOnUiThread returning after the
  // lambda has run.
  RunOnUiThread([&] { widget = new QDialog; });
  return widget;
}

// Climbs the widget parents to the nearest one marked by Watch. The climb stops there even if its
// window is already gone; the result is then null, not an outer window.
Window* WindowOfWidget(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    QVariant v = w->property(kWindowProperty);
    if (v.isValid()) return LiveWindow(v.toULongLong());
  }
  return nullptr;
}

void Window::Impl::Place(const QRect& r) {
  // Keeps the unfitted rectangle, because ReplaceChild must pass the request on, not the size that
  // fit_geometry made of it.
  asked = r;
  widget->setGeometry(fit_geometry ? fit_geometry(r) : r);
}

void Window::Impl::Watch(QWidget* w) {
  w->installEventFilter(bridge.get());
  w->setProperty(kWindowProperty, QVariant::fromValue<qulonglong>(serial));
}

// Works on its own copy of n, whose id and sender are overwritten here. The copy that comes back
// carries whatever the handlers changed, so the caller must read the return value to see a veto.
Notification NotifyParent(Window& from, Notification n) {
  n.id = from.Id();
  n.from = &from;
  if (from.OnOwnNotify(n)) return n;
  if (Window* p = from.Parent()) p->OnNotify(n);
  return n;
}

void DeliverCommand(Window& window, int id) {
  if (auto* frame = dynamic_cast<MainWindow*>(&window)) {
    frame->RouteCommand(id);
    return;
  }
  window.OnCommand(id);
}

// The flag is set before the hook runs, so a hook that leads back here does not notify the window
// twice. ~Window does not call this, so code that drops a window must do it first.
void SendDestroy(Window& window) {
  if (window.impl().destroyed) return;
  window.impl().destroyed = true;
  window.OnDestroy();
  for (auto& c : window.impl().children) SendDestroy(*c);
}

Window::Window(WindowKind kind, void* widget) : impl_(std::make_unique<Impl>()) {
  impl_->self = this;
  impl_->kind = kind;
  impl_->widget = static_cast<QWidget*>(widget);
  {
    std::lock_guard lock(g_registry_mutex);
    // Taking the serial and entering the window happen under one lock, so windows made on several
    // threads get distinct serials.
    impl_->serial = g_next_serial++;
    g_registry[impl_->serial] = this;
  }
  // The toolkit's objects of a window live on the UI thread, whichever thread made the window.
  RunOnUiThread([this] {
    impl_->bridge = std::make_unique<EventBridge>(this);
    impl_->Watch(impl_->widget);
    impl_->widget->setMouseTracking(true);
  });
}

Window::~Window() {
  {
    std::lock_guard lock(g_registry_mutex);
    // The entry goes first: queued work that looks up the serial during the teardown gets null
    // instead of a half-destroyed window.
    g_registry.erase(impl_->serial);
  }
  RunOnUiThread([this] {
    while (!impl_->children.empty()) impl_->children.pop_back();
    // The widget is a QPointer and reads as null if Qt has already deleted it. Otherwise it is
    // detached from its parent, so the parent widget cannot delete it too, and deleteLater leaves
    // the deletion to the event loop, since one of its events may still be running.
    if (QWidget* w = impl_->widget) {
      w->removeEventFilter(impl_->bridge.get());
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    }
    // The bridge goes after its filter is removed; its end also cuts the scroll bar connections
    // that use it as their context.
    impl_->bridge.reset();
  });
}

WindowKind Window::Kind() const { return impl_->kind; }
int Window::Id() const { return impl_->id; }
void Window::SetId(int id) { impl_->id = id; }

// A control that supplies get_text answers from its widget, where the user may have edited the
// text since SetText stored its copy.
std::string Window::Text() const { return impl_->get_text ? impl_->get_text() : impl_->text; }

void Window::SetText(std::string_view text) {
  impl_->text = std::string(text);
  if (impl_->set_text) impl_->set_text(impl_->text);
  else if (impl_->widget && impl_->widget->isWindow()) impl_->widget->setWindowTitle(ToQ(text));
  Invalidate();
}

std::uint32_t Window::Style() const { return impl_->style; }
// Controls that read their styles take the added bits at once.
void Window::AddStyle(std::uint32_t bits) {
  // Bits are added, not cleared. Setting kStyleHidden this way does not hide the widget by itself;
  // AddChild reads the bit later.
  impl_->style |= bits;
  if (impl_->adopt_style) impl_->adopt_style();
}

Rect Window::Geometry() const { return FromQRect(impl_->widget->geometry()); }
void Window::Move(const Rect& r) { impl_->Place(ToQRect(r)); }
// The own scroll bar of a window is not part of its client area.
Rect Window::ClientRect() const {
  const QScrollBar* bar = impl_->vscroll;
  // Asks isHidden, not isVisible: a bar inside a window that is not on screen yet is not visible,
  // but it still takes its width.
  const int bar_w = bar && !bar->isHidden() ? bar->width() : 0;
  return {0, 0, impl_->widget->width() - bar_w, impl_->widget->height()};
}

Point Window::ClientToScreen(Point p) const {
  QPoint q = impl_->widget->mapToGlobal(QPoint(p.x, p.y));
  return {q.x(), q.y()};
}
Point Window::ScreenToClient(Point p) const {
  QPoint q = impl_->widget->mapFromGlobal(QPoint(p.x, p.y));
  return {q.x(), q.y()};
}

void Window::Show(bool show) {
  if (show) impl_->style &= ~kStyleHidden;
  else impl_->style |= kStyleHidden;
  impl_->widget->setVisible(show);
}
// Answers from the style bit that Show keeps, so a shown child of a hidden parent still counts as
// visible.
bool Window::IsVisible() const { return !(impl_->style & kStyleHidden); }
void Window::Enable(bool enable) { impl_->widget->setEnabled(enable); }
bool Window::IsEnabled() const { return impl_->widget->isEnabled(); }
void Window::SetFocus() { impl_->widget->setFocus(Qt::OtherFocusReason); }
// The focus within the window's top-level window, as the dialog keeps it
// while a message box is in front.
bool Window::HasFocus() const {
  QWidget* f = impl_->widget->window()->focusWidget();
  // The last test leaves out focus that lies in a child window: WindowOfWidget finds the nearest
  // owner, which must be this one.
  return f && (f == impl_->widget || impl_->widget->isAncestorOf(f)) && WindowOfWidget(f) == this;
}

bool Window::IsInActiveWindow() const { return impl_->widget && impl_->widget->isActiveWindow(); }

void Window::Raise() {
  impl_->widget->raise();
  if (!impl_->parent) return;
  auto& sib = impl_->parent->impl_->children;
  auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
  // Moves this window to the front of the list and shifts those before it back by one: A B C with
  // C raised becomes C A B. The front of the list is thus the top, and FindChild and Children see
  // the new order.
  if (it != sib.end()) std::rotate(sib.begin(), it, it + 1);
}

void Window::Invalidate() {
  if (impl_->widget) impl_->widget->update();
}
void Window::UpdateNow() {
  if (impl_->widget) impl_->widget->repaint();
}
// Polishing a widget clears the attribute, so the widget is polished first.
void Window::SetOpaque(bool opaque) {
  QWidget* w = impl_->widget;
  if (!w) return;
  w->ensurePolished();
  w->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void Window::SetCursor(CursorShape shape) {
  // Indexed by the value of CursorShape, so the order here must match that enum.
  static const Qt::CursorShape kShapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::WaitCursor, Qt::IBeamCursor};
  impl_->widget->setCursor(kShapes[static_cast<int>(shape)]);
}

void Window::SetCursorResource(const Module& module, int id) {
  const CursorResource* c = module.FindCursor(id);
  Image img;
  if (!c || !img.LoadData(c->png)) {
    SetCursor(CursorShape::kArrow);
    return;
  }
  impl_->widget->setCursor(QCursor(QPixmap::fromImage(ImageOf(img)), c->hotspot.x, c->hotspot.y));
}

void Window::SetFont(const Font& font) {
  impl_->font = font;
  impl_->widget->setFont(ToQFont(font, 96));
}

void Window::SetControlColors(Color text, Color back) {
  QWidget* w = impl_->widget;
  QPalette pal = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // The disabled group keeps its own text color, so a disabled control still looks disabled; the
    // background below is set for the three groups alike.
    if (text != kSystemColor && g != QPalette::Disabled)
      for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(g, r, ToQColor(text));
    if (back != kSystemColor)
      for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(g, r, ToQColor(back));
  }
  w->setPalette(pal);
  if (back != kSystemColor) w->setAutoFillBackground(true);
  w->update();
}

Font Window::GetFont() const {
  // The nearest window with a font of its own wins, beginning with this one; a default Font is the
  // answer when no ancestor has one.
  for (const Window* w = this; w; w = w->impl_->parent)
    if (w->impl_->font) return *w->impl_->font;
  return Font{};
}

// Makes the bar at the first call and reuses it afterwards. Its place is computed from the
// widget's present size at each call.
void Window::SetScrollInfo(int min, int max, int page, int pos) {
  if (!impl_->vscroll) {
    impl_->vscroll = new QScrollBar(Qt::Vertical, impl_->widget);
    QScrollBar* bar = impl_->vscroll;
    QObject::connect(bar, &QScrollBar::actionTriggered, impl_->bridge.get(), [this, bar](int action) {
      // At this signal the slider position already holds the new place while value() is still the
      // old one, so the position is what gets passed on.
      if (action != QAbstractSlider::SliderNoAction) OnScroll(ScrollRequestOf(action), bar->sliderPosition());
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, impl_->bridge.get(),
                     [this, bar] { OnScroll(ScrollRequest::kThumbPosition, bar->value()); });
  }
  QScrollBar* bar = impl_->vscroll;
  const int w = bar->sizeHint().width();
  bar->setGeometry(impl_->widget->width() - w, 0, w, impl_->widget->height());
  // The largest position is the one that shows the last page: min 0, max 99 and page 10 give 99 -
  // 10 + 1 = 90. With max 9 the result is 0, and the 10 lines fit the page, so the bar is hidden
  // below. A page under 1 counts as 1.
  bar->setRange(min, std::max(min, max - std::max(page, 1) + 1));
  bar->setPageStep(std::max(page, 1));
  // Setting the value does not emit actionTriggered, so a position set by the program does not
  // come back through OnScroll. Qt clamps it to the range, which is why the range is set first.
  bar->setValue(pos);
  // As with the system's scroll bars: a range that fits the page needs no bar.
  bar->setVisible(max - min + 1 > std::max(page, 1));
}

int Window::ScrollPos() const { return impl_->vscroll ? impl_->vscroll->value() : 0; }

Window* Window::Parent() const { return impl_->parent; }

std::vector<Window*> Window::Children() const {
  std::vector<Window*> out;
  for (auto& c : impl_->children) out.push_back(c.get());
  return out;
}

Window* Window::FindChild(int id) const {
  for (auto& c : impl_->children)
    if (c->Id() == id) return c.get();
  return nullptr;
}

namespace {

// Tab order follows the order of the children.
void ChainTabOrder(const std::vector<std::unique_ptr<Window>>& children) {
  for (std::size_t i = 1; i < children.size(); ++i)
    QWidget::setTabOrder(children[i - 1]->impl().widget, children[i]->impl().widget);
}

}  // namespace

namespace {

// A control with kStyleTabStop takes the focus; an owner-drawn button without
// it is a heading, label or mouse button and never does, so a dialog's first
// focus and the Tab key go past it to the fields.
void ApplyTabStop(Window::Impl& im, bool owner_draw) {
  QWidget* w = im.widget;
  if (im.style & kStyleTabStop) {
    // A focus policy the control already has is kept; just NoFocus is raised.
    if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::StrongFocus);
  } else if (owner_draw) {
    w->setFocusPolicy(Qt::NoFocus);
  }
}

}  // namespace

// Takes ownership; the returned pointer holds as long as the child stays in this window.
Window* Window::AddChild(std::unique_ptr<Window> child, const Rect& geometry) {
  Window* raw = child.get();
  raw->impl_->parent = this;
  QWidget* w = raw->impl_->widget;
  // Qt hides a widget when its parent changes, and its geometry counts from the new parent, so
  // placing and showing come after this.
  w->setParent(impl_->Client());
  raw->impl_->Place(ToQRect(geometry));
  impl_->children.push_back(std::move(child));
  if (impl_->children.size() > 1)
    QWidget::setTabOrder(impl_->children[impl_->children.size() - 2]->impl_->widget, w);
  w->setVisible(!(raw->impl_->style & kStyleHidden));
  if (raw->impl_->style & kStyleDisabled) w->setEnabled(false);
  ApplyTabStop(*raw->impl_, raw->impl_->owner_draw);
  return raw;
}

namespace {

// A replaced tab control keeps its tabs and its selected tab.
void CarryItems(Window& from, Window& to) {
  auto* a = dynamic_cast<TabControl*>(&from);
  auto* b = dynamic_cast<TabControl*>(&to);
  if (!a || !b) return;
  // The tabs must exist before the selection can be carried over.
  for (int i = 0; i < a->Count(); ++i) b->InsertTab(-1, a->TabText(i));
  b->SetSelection(a->Selection());
}

}  // namespace

// Puts the replacement into the slot of the first child with the id, so its place in the list
// stays the same. If no child has the id, null comes back and the replacement is destroyed with
// the argument.
Window* Window::ReplaceChild(int id, std::unique_ptr<Window> replacement) {
  auto& kids = impl_->children;
  auto it = std::find_if(kids.begin(), kids.end(), [id](auto& c) { return c->Id() == id; });
  if (it == kids.end()) return nullptr;
  Window& old = **it;
  Window* raw = replacement.get();
  QWidget* ow = old.impl_->widget;
  QWidget* nw = raw->impl_->widget;
  raw->impl_->parent = this;
  raw->impl_->id = old.impl_->id;
  // Styles are merged: the replacement keeps its own bits and gains those of the old child.
  raw->impl_->style |= old.impl_->style;
  if (raw->impl_->adopt_style) raw->impl_->adopt_style();
  const std::string text = old.Text();
  const bool old_owner_draw = old.impl_->owner_draw;
  CarryItems(old, *raw);
  nw->setParent(impl_->Client());
  // For a fitted control the widget's geometry is already the reduced one, so the original request
  // is handed on and the replacement does its own fitting.
  raw->impl_->Place(old.impl_->fit_geometry ? old.impl_->asked : ow->geometry());
  nw->setEnabled(ow->isEnabled());
  // Needs both widgets under the same parent, hence after setParent. Once the old widget is gone,
  // the new one has its place in the Z order.
  nw->stackUnder(ow);
  raw->SetText(text);
  const bool visible = !(old.impl_->style & kStyleHidden);
  // The new child is in the list before the old one is told of its end, so an OnDestroy hook that
  // looks up the id finds the replacement.
  std::unique_ptr<Window> doomed = std::move(*it);
  *it = std::move(replacement);
  SendDestroy(*doomed);
  doomed.reset();
  // The new widget has a neighbor on both sides, so the whole chain is laid again.
  ChainTabOrder(kids);
  ApplyTabStop(*raw->impl_, old_owner_draw || raw->impl_->owner_draw);
  nw->setVisible(visible);
  return raw;
}

void Window::DestroyChild(Window* child) {
  auto& kids = impl_->children;
  auto it = std::find_if(kids.begin(), kids.end(), [child](auto& c) { return c.get() == child; });
  if (it == kids.end()) return;
  std::unique_ptr<Window> doomed = std::move(*it);
  // Leaves the list before its OnDestroy runs, so the hook no longer finds it among the children.
  // The window itself ends when doomed goes out of scope.
  kids.erase(it);
  SendDestroy(*doomed);
}

void Window::DestroyLater() {
  // The serial is captured instead of this, because the window may be destroyed before the timer
  // fires. A window without a parent is left alone.
  const std::uint64_t serial = impl_->serial;
  QTimer::singleShot(0, qApp, [serial] {
    Window* w = LiveWindow(serial);
    if (w && w->Parent()) w->Parent()->DestroyChild(w);
  });
}

void DestroyWindowLater(std::unique_ptr<Window> window) {
  if (!window) return;
  window->impl().widget->hide();
  // A shared_ptr keeps the lambda copyable and the window alive until the timer has run and
  // dropped it.
  std::shared_ptr<Window> doomed(std::move(window));
  QTimer::singleShot(0, qApp, [doomed] { SendDestroy(*doomed); });
}

bool Window::OnNotify(Notification& n) {
  if (n.code == Notify::kClicked) return OnCommand(n.id);
  return false;
}

CustomWindow::CustomWindow() : Window(WindowKind::kCustom, new QWidget) { impl().self_paint = true; }

}  // namespace plat::ui
