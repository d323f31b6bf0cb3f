// The main window: menu bar, toolbar band, view host and status bar laid out
// top to bottom, and the command route view -> frame -> application.
#include <QAbstractEventDispatcher>
#include <QChildEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

#include "canvas_state.h"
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

class StatusWidget : public QWidget {
 public:
  StatusBar* owner = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    Canvas c(PainterCanvasState(&p, rect(), 96));
    c.FillRect(owner->ClientRect(), SystemColor(SysColor::kButtonFace));
    c.SetTransparent(true);
    for (int i = 0;; ++i) {
      const Rect r = owner->PaneRect(i);
      if (r.IsEmpty()) break;
      c.FrameRect(r, SystemColor(SysColor::kButtonShadow));
      Rect t = r.Inflate(-3, 0);
      c.DrawText(owner->PaneText(i), t, kTextSingleLine | kTextVCenter | kTextNoPrefix);
    }
  }
};

}  // namespace

StatusBar::StatusBar() : Window(WindowKind::kStatusBar, new StatusWidget), edges_{-1}, texts_(1) {
  static_cast<StatusWidget*>(impl().widget.data())->owner = this;
  impl().widget->setFixedHeight(impl().widget->fontMetrics().height() + 8);
}

void StatusBar::SetPanes(const std::vector<int>& right_edges) {
  edges_ = right_edges.empty() ? std::vector<int>{-1} : right_edges;
  texts_.resize(edges_.size());
  Invalidate();
}

void StatusBar::SetPaneText(int pane, std::string_view text) {
  if (pane < 0 || pane >= static_cast<int>(texts_.size())) return;
  texts_[static_cast<std::size_t>(pane)] = std::string(text);
  Invalidate();
}

std::string StatusBar::PaneText(int pane) const {
  return pane >= 0 && pane < static_cast<int>(texts_.size()) ? texts_[static_cast<std::size_t>(pane)] : std::string();
}

Rect StatusBar::PaneRect(int pane) const {
  if (pane < 0 || pane >= static_cast<int>(edges_.size())) return {};
  const Rect client = ClientRect();
  const int left = pane == 0 ? 2 : std::min(edges_[static_cast<std::size_t>(pane) - 1], client.right) + 2;
  const int edge = edges_[static_cast<std::size_t>(pane)];
  const int right = edge < 0 ? client.right - 2 : std::min(edge, client.right - 2);
  return {left, 2, std::max(left, right), client.bottom - 1};
}

MainWindow::MainWindow() : Window(WindowKind::kMainWindow, new QMainWindow) {
  auto* main = static_cast<QMainWindow*>(impl().widget.data());
  auto* client = new ResizingWidget;
  main->setCentralWidget(client);
  impl().client = client;
  client->resized = [this] { Layout(); };
  host_ = Add(std::make_unique<HostWindow>(), {});
  status_ = Add(std::make_unique<StatusBar>(), {});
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
      QObject::connect(a, &QAction::triggered, bar, [sink, id = item.id] { sink(id); });
    } else {
      FillMenu(bar->addMenu(ToQ(item.text)), item.items, query, sink);
    }
  }
  main->setMenuBar(bar);
}

Toolbar* MainWindow::SetToolbar(std::unique_ptr<Toolbar> toolbar) {
  if (toolbar_) DestroyChild(toolbar_);
  toolbar_ = toolbar ? Add(std::move(toolbar), {}) : nullptr;
  Layout();
  return toolbar_;
}

void MainWindow::Layout() {
  const Rect c{0, 0, impl().Client()->width(), impl().Client()->height()};
  int top = 0;
  if (toolbar_) {
    const int h = toolbar_->impl().widget->height();
    toolbar_->Move({0, 0, c.right, h});
    top = h;
  }
  const int sh = status_->impl().widget->height();
  status_->Move({0, c.bottom - sh, c.right, c.bottom});
  host_->Move({0, top, c.right, std::max(top, c.bottom - sh)});
}

void MainWindow::SetView(Window* view) { view_serial_ = view ? view->impl().serial : 0; }
Window* MainWindow::View() const { return view_serial_ ? LiveWindow(view_serial_) : nullptr; }

bool MainWindow::RouteCommand(int id) {
  Window* view = View();
  if (view && view->OnCommand(id)) return true;
  if (OnCommand(id)) return true;
  CommandTarget* app = ApplicationTarget();
  return app && app->OnCommand(id);
}

CommandState MainWindow::RouteUpdate(int id) {
  CommandState s;
  Window* view = View();
  if (view && view->OnUpdateCommand(id, s)) return s;
  if (OnUpdateCommand(id, s)) return s;
  if (CommandTarget* app = ApplicationTarget()) app->OnUpdateCommand(id, s);
  return s;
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

}  // namespace plat::ui
