// The main window: menu bar, toolbar band, view host and status bar laid out
// top to bottom, and the command route view -> frame -> application.
#include <QAbstractEventDispatcher>
#include <QChildEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QThread>
#include <QWindow>

#include <functional>
#include <utility>

#include "image_data.h"
#include "menu_build.h"
#include "platform/ui/main_window.h"
#include "qt_glue.h"
#include "window_impl.h"

namespace plat::ui {
namespace {

// A widget that tells its owner when it was resized.
class ResizingWidget : public QWidget {
 public:
  std::function<void()> resized;

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (resized) resized();
  }
};

// Sizes every child widget (the module view) to its own area.
class HostWidget : public QWidget {
 protected:
  void resizeEvent(QResizeEvent*) override {
    for (QObject* o : children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) w->setGeometry(rect());
  }
  void childEvent(QChildEvent* e) override {
    if (e->added())
      if (auto* w = qobject_cast<QWidget*>(e->child()); w && !w->isWindow()) w->setGeometry(rect());
    QWidget::childEvent(e);
  }
};

class HostWindow : public Window {
 public:
  HostWindow() : Window(WindowKind::kGeneric, new HostWidget) {}
};

// Lays the main window out again whenever one of its bars is shown or hidden.
class BarWatch : public QObject {
 public:
  std::function<void()> changed;
  bool eventFilter(QObject*, QEvent* e) override {
    if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) && changed) changed();
    return false;
  }
};

// A menu or the menu bar: the pointer over no command (a separator, a popup's
// title, an empty spot) or gone from it gives the idle text back, since the
// hovered signal only tells of the next command.
class PromptWatch : public QObject {
 public:
  explicit PromptWatch(std::function<void()> idle) : idle_(std::move(idle)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Leave) {
      idle_();
    } else if (e->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
      QAction* a = nullptr;
      if (auto* menu = qobject_cast<QMenu*>(o)) a = menu->actionAt(at);
      else if (auto* bar = qobject_cast<QMenuBar*>(o)) a = bar->actionAt(at);
      if (!a || a->isSeparator() || a->menu()) idle_();
    }
    return false;
  }

 private:
  std::function<void()> idle_;
};

std::uint64_t g_current_main = 0;

}  // namespace

MainWindow::MainWindow() : Window(WindowKind::kMainWindow, new QMainWindow) {
  auto* main = static_cast<QMainWindow*>(impl().widget.data());
  auto* client = new ResizingWidget;
  main->setCentralWidget(client);
  impl().client = client;
  client->resized = [this] { Layout(); };
  host_ = Add(std::make_unique<HostWindow>(), {});
  SetStatusBar(nullptr);
  impl().set_text = [main](const std::string& s) { main->setWindowTitle(ToQ(s)); };
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, impl().bridge.get(),
                   [this] { UpdateToolbar(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::SetTitle(std::string_view title) { SetText(title); }

void MainWindow::SetMenu(const Menu& menu) {
  menu_ = menu;
  auto* main = static_cast<QMainWindow*>(impl().widget.data());
  auto* bar = new QMenuBar;
  const StateQuery query = [this](int id) { return RouteUpdate(id); };
  const CommandSink sink = [this](int id) { PostCommand(*this, id); };
  for (const MenuItem& item : menu.Items().items) {
    if (item.items.empty()) {
      QAction* a = bar->addAction(ToQ(item.text));
      a->setData(item.id);
      QObject::connect(a, &QAction::triggered, bar, [sink, id = item.id] { sink(id); });
    } else {
      FillMenu(bar->addMenu(ToQ(item.text)), item.items, query, sink);
    }
  }
  // The item under the mouse shows its prompt; a closed menu gives the idle
  // text back. A replaced bar goes later than this window may: the prompts
  // reach the window only while it lives.
  const auto show = [serial = impl().serial](int id) {
    if (auto* main = dynamic_cast<MainWindow*>(LiveWindow(serial))) main->ShowCommandPrompt(id);
  };
  const auto prompt = [show](QAction* a) { show(a && !a->menu() && a->data().isValid() ? a->data().toInt() : 0); };
  const auto idle = [show] { show(0); };
  auto* watch = new PromptWatch(idle);
  watch->setParent(bar);
  QObject::connect(bar, &QMenuBar::hovered, bar, prompt);
  bar->installEventFilter(watch);
  for (QMenu* m : bar->findChildren<QMenu*>()) {
    QObject::connect(m, &QMenu::hovered, m, prompt);
    QObject::connect(m, &QMenu::aboutToHide, m, idle);
    m->installEventFilter(watch);
  }
  main->setMenuBar(bar);
  // In a shown window the new bar stands in its place at once, not only when
  // the event loop runs again: a view may fill its list before that.
  if (main->isVisible()) {
    main->layout()->activate();
    bar->show();
  }
  ShowCommandPrompt(0);
}

// The old bar leaves the layout before it goes.
Toolbar* MainWindow::SetToolbar(std::unique_ptr<Toolbar> toolbar) {
  if (Toolbar* old = std::exchange(toolbar_, nullptr)) DestroyChild(old);
  toolbar_ = toolbar ? Add(std::move(toolbar), {}) : nullptr;
  if (toolbar_) WatchBar(*toolbar_);
  Layout();
  UpdateToolbar();  // the buttons' states from the start, not from the next idle time
  // The old bar took the prompt of the button under the pointer with it.
  ShowCommandPrompt(0);
  return toolbar_;
}

StatusBar* MainWindow::SetStatusBar(std::unique_ptr<StatusBar> status) {
  if (StatusBar* old = std::exchange(status_, nullptr)) DestroyChild(old);
  status_ = Add(status ? std::move(status) : std::make_unique<StatusBar>(), {});
  WatchBar(*status_);
  Layout();
  return status_;
}

void MainWindow::WatchBar(Window& bar) {
  auto* watch = new BarWatch;
  watch->setParent(bar.impl().widget);
  watch->changed = [this, serial = impl().serial] {
    if (LiveWindow(serial)) Layout();  // not while the main window goes
  };
  bar.impl().widget->installEventFilter(watch);
}

void MainWindow::ShowToolbar(bool show) {
  if (toolbar_) toolbar_->Show(show);
  Layout();
}

void MainWindow::ShowStatusBar(bool show) {
  status_->Show(show);
  Layout();
}

std::string MainWindow::CommandPrompt(int id) const {
  if (!prompts_ || id == 0) return {};
  const std::string s = prompts_->LoadString(id);
  return s.substr(0, s.find('\n'));
}

void MainWindow::ShowCommandPrompt(int id) {
  if (status_) status_->ShowMessage(CommandPrompt(id));
}

void MainWindow::ShowMaximized() { impl().widget->showMaximized(); }

// Until the window system has shown (exposed) the window, a repaint draws
// nothing; the expose and the other window-system events arrive through the
// event loop, user input stays queued for later.
void MainWindow::PaintOnScreen(int timeout_ms) {
  QWidget* widget = impl().widget;
  if (!widget->isVisible()) return;
  QElapsedTimer waited;
  waited.start();
  const auto exposed = [widget] { return widget->windowHandle() && widget->windowHandle()->isExposed(); };
  while (!exposed() && waited.elapsed() < timeout_ms) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!exposed()) QThread::msleep(5);
  }
  widget->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::SetIcon(const Image& icon) { impl().widget->setWindowIcon(QIcon(QPixmap::fromImage(ImageOf(icon)))); }

void MainWindow::Layout() {
  const Rect c{0, 0, impl().Client()->width(), impl().Client()->height()};
  int top = 0;
  if (toolbar_ && toolbar_->IsVisible()) {
    const int h = toolbar_->impl().widget->height();
    toolbar_->Move({0, 0, c.right, h});
    top = h;
  }
  const int sh = status_ && status_->IsVisible() ? status_->impl().widget->height() : 0;
  if (status_) status_->Move({0, c.bottom - sh, c.right, c.bottom});
  host_->Move({0, top, c.right, std::max(top, c.bottom - sh)});
}

void MainWindow::SetView(Window* view) { view_serial_ = view ? view->impl().serial : 0; }
Window* MainWindow::View() const { return view_serial_ ? LiveWindow(view_serial_) : nullptr; }

bool MainWindow::RouteCommand(int id) {
  Window* view = View();
  if (view && view->OnCommand(id)) return true;
  if (OnCommand(id) || HandleBarCommand(id)) return true;
  CommandTarget* app = ApplicationTarget();
  return app && app->OnCommand(id);
}

CommandState MainWindow::RouteUpdate(int id) {
  CommandState s;
  Window* view = View();
  if (view && view->OnUpdateCommand(id, s)) return s;
  if (OnUpdateCommand(id, s) || UpdateBarCommand(id, s)) return s;
  if (CommandTarget* app = ApplicationTarget(); app && app->OnUpdateCommand(id, s)) return s;
  s.enabled = RouteHasCommand(id);
  return s;
}

bool MainWindow::RouteHasCommand(int id) {
  Window* view = View();
  if ((view && view->HasCommand(id)) || HasCommand(id)) return true;
  if (id == kCommandViewStatusBar || (id == kCommandViewToolbar && toolbar_)) return true;
  CommandTarget* app = ApplicationTarget();
  return app && app->HasCommand(id);
}

bool MainWindow::HandleBarCommand(int id) {
  if (id == kCommandViewToolbar && toolbar_) ShowToolbar(!toolbar_->IsVisible());
  else if (id == kCommandViewStatusBar) ShowStatusBar(!status_->IsVisible());
  else return false;
  return true;
}

bool MainWindow::UpdateBarCommand(int id, CommandState& state) {
  if (id == kCommandViewToolbar) {
    state.enabled = toolbar_ != nullptr;
    state.checked = toolbar_ && toolbar_->IsVisible();
  } else if (id == kCommandViewStatusBar) {
    state.checked = status_->IsVisible();
  } else {
    return false;
  }
  return true;
}

void MainWindow::UpdateToolbar() {
  if (!toolbar_) return;
  for (int i = 0; i < toolbar_->ButtonCount(); ++i) {
    const int cmd = toolbar_->ButtonCommand(i);
    if (cmd == 0) continue;
    const CommandState s = RouteUpdate(cmd);
    toolbar_->SetEnabled(cmd, s.enabled);
    toolbar_->SetChecked(cmd, s.checked);
  }
}

void SetCurrentMainWindow(Window* window) { g_current_main = window ? window->impl().serial : 0; }
Window* CurrentMainWindow() { return g_current_main ? LiveWindow(g_current_main) : nullptr; }

}  // namespace plat::ui
