// The main window's bars: hiding the toolbar or the status bar leaves no empty
// band, the owner's status bar takes the place of the plain one, command
// prompts in the message pane, lock-key panes, and the current main window
// (maximised, with its icon), disabled toolbar pictures greyed, new bars in
// place at once, and the first paint put on the screen before start-up goes on.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/ui/main_window.h"
#include "platform/ui/snapshot.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::WidgetOf;

struct Shown {
  MainWindow frame;
  Toolbar* bar = nullptr;
  Shown() {
    auto toolbar = std::make_unique<Toolbar>();
    toolbar->AddButton({32771, 0, "Neu", false, false, "Neu"});
    toolbar->AddButton({32772, 1, "Suchen", false, false, "Suchen"});
    bar = frame.SetToolbar(std::move(toolbar));
    WidgetOf(frame)->resize(400, 300);
    WidgetOf(frame)->show();
  }
  Rect Client() const { return FromClient(frame); }
  static Rect FromClient(const MainWindow& f) {
    const QWidget* c = static_cast<QMainWindow*>(WidgetOf(f))->centralWidget();
    return {0, 0, c->width(), c->height()};
  }
};

TEST(MainWindowBars, HiddenBarsLeaveNoBand) {
  Shown s;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(s.frame)));
  const Rect client = s.Client();
  const int band = s.bar->Geometry().Height(), status = s.frame.Status().Geometry().Height();
  struct Case {
    int command;
    bool toolbar, status_bar;
  } cases[] = {
      {kCommandViewToolbar, false, true},
      {kCommandViewStatusBar, false, false},
      {kCommandViewToolbar, true, false},
      {kCommandViewStatusBar, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(s.frame.RouteCommand(c.command));
    EXPECT_EQ(s.frame.RouteUpdate(kCommandViewToolbar).checked, c.toolbar) << c.command;
    EXPECT_EQ(s.frame.RouteUpdate(kCommandViewStatusBar).checked, c.status_bar) << c.command;
    const Rect host = s.frame.ViewHost().Geometry();
    EXPECT_EQ(host.top, c.toolbar ? band : 0) << c.command;
    EXPECT_EQ(host.bottom, client.bottom - (c.status_bar ? status : 0)) << c.command;
  }
  // Hiding the bar directly lays out the same way.
  s.bar->Show(false);
  EXPECT_EQ(s.frame.ViewHost().Geometry().top, 0);
}

TEST(MainWindowBars, OwnersStatusBarShowsPromptsAndIdleText) {
  Module m("prompts");
  m.AddString(32771, "Neuen Kunden anlegen\nNeu");
  m.AddString(32773, "Zur Startseite\nZurück");
  Shown s;
  s.frame.SetPromptModule(&m);
  s.frame.SetMenu(Menu(MenuResource{1, {{"&Datei", 0, {{"&Neu", 32771, {}}, {"&Zurück", 32773, {}}}}}}));
  auto own = std::make_unique<StatusBar>();
  StatusBar* raw = own.get();
  EXPECT_EQ(s.frame.SetStatusBar(std::move(own)), raw);
  EXPECT_EQ(&s.frame.Status(), raw);
  raw->SetPaneWidths({-1, 60, 40});
  raw->SetIdleText("Fertig");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(s.frame)));
  EXPECT_EQ(raw->Geometry().bottom, s.Client().bottom);
  EXPECT_EQ(raw->PaneRect(2).right, raw->ClientRect().right - 2);
  EXPECT_EQ(raw->PaneRect(2).left, raw->PaneRect(1).right + 2);
  EXPECT_EQ(raw->PaneText(0), "Fertig");

  // Toolbar: the button under the mouse, then leaving the band.
  QWidget* tw = WidgetOf(*s.bar);
  const Rect r = s.bar->ButtonRect(32771);
  QMouseEvent move(QEvent::MouseMove, QPointF(r.left + 4, r.top + 4), tw->mapToGlobal(QPointF(r.left + 4, r.top + 4)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(tw, &move);
  EXPECT_EQ(raw->PaneText(0), "Neuen Kunden anlegen");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(tw, &leave);
  EXPECT_EQ(raw->PaneText(0), "Fertig");

  // Menu: the hovered item, then the menu closing.
  QMenu* file = static_cast<QMainWindow*>(WidgetOf(s.frame))->menuBar()->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  emit file->hovered(file->actions()[1]);
  EXPECT_EQ(raw->PaneText(0), "Zur Startseite");
  emit file->aboutToHide();
  EXPECT_EQ(raw->PaneText(0), "Fertig");
}

// The prompt of a command stays only while the pointer is on it: a separator,
// a popup's title, leaving the menu and a new toolbar or menu (a module
// switch) give the idle text back.
TEST(MainWindowBars, PromptReturnsToIdleWhenThePointerLeavesACommand) {
  Module m("prompts");
  m.AddString(32771, "Neuen Kunden anlegen\nNeu");
  m.AddString(32773, "Zum vorigen Modul zurückkehren\nZurück");
  Shown s;
  s.frame.SetPromptModule(&m);
  const Menu menu(MenuResource{1, {{"&Datei", 0, {{"&Neu", 32771, {}}, {"", 0, {}}, {"&Zurück", 32773, {}}}}}});
  s.frame.SetMenu(menu);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(s.frame)));
  const StatusBar& status = s.frame.Status();
  QMenu* file = static_cast<QMainWindow*>(WidgetOf(s.frame))->menuBar()->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  const QPointer<QMenu> open(file);
  file->popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
  const auto centre = [file](int action) { return file->actionGeometry(file->actions()[action]).center(); };
  const auto move = [](QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  const auto hover_back = [&] {
    emit file->hovered(file->actions()[2]);
    ASSERT_EQ(status.PaneText(0), "Zum vorigen Modul zurückkehren");
  };
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"separator", [&] { move(file, centre(1)); }},
      {"leaving the menu", [&] {
         QEvent leave(QEvent::Leave);
         QApplication::sendEvent(file, &leave);
       }},
      {"new toolbar", [&] {
         auto toolbar = std::make_unique<Toolbar>();
         toolbar->AddButton({32773, 0, "Zurück", false, false, ""});
         s.bar = s.frame.SetToolbar(std::move(toolbar));
       }},
      {"new menu", [&] { s.frame.SetMenu(menu); }},  // last: the old bar goes with its menus
  };
  for (const auto& c : cases) {
    hover_back();
    c.act();
    EXPECT_EQ(status.PaneText(0), "Bereit") << c.what;
  }
  if (open) open->hide();  // the replaced bar's popup, before its window goes
}

// A disabled button's picture is greyed by the desktop style: its red stays
// neither red nor turns into a tint of the highlight colour.
TEST(MainWindowBars, DisabledToolbarPictureIsGrey) {
  Toolbar bar;
  bar.SetImages(ImageList(Image(44, 20, Rgb(200, 0, 0)), 22, 0xFF00FF));
  bar.AddButton({32771, 0, "Neu", false, false, ""});
  bar.AddButton({32772, 1, "Weg", false, false, ""});
  bar.SetEnabled(32772, false);
  WidgetOf(bar)->resize(200, 60);
  const Image shot = Snapshot(bar);
  auto centre = [&](int command) {
    const Rect r = bar.ButtonRect(command);
    return shot.PixelAt((r.left + r.right) / 2, r.top + 14);
  };
  EXPECT_EQ(centre(32771), Rgb(200, 0, 0));
  const Color grey = centre(32772);
  EXPECT_LT(std::abs(RedOf(grey) - GreenOf(grey)), 24) << std::hex << grey;
  EXPECT_LT(std::abs(RedOf(grey) - BlueOf(grey)), 24) << std::hex << grey;
}

TEST(MainWindowBars, LockKeyPanesFollowTheKeys) {
  unsigned keys = kLockNum;
  SetLockKeySource([&keys] { return keys; });
  StatusBar bar;
  bar.SetPaneWidths({-1, 30, 30, 30});
  const unsigned locks[] = {kLockCaps, kLockNum, kLockScroll};
  for (int i = 0; i < 3; ++i) bar.SetPaneIndicator(i + 1, locks[i]);
  EXPECT_TRUE(bar.PaneTextShown(0));
  EXPECT_FALSE(bar.PaneTextShown(1));
  EXPECT_TRUE(bar.PaneTextShown(2));
  keys = kLockCaps | kLockScroll;
  EXPECT_TRUE(test::RunUntil([&bar] { return bar.PaneTextShown(1); }));  // the bar polls by itself
  EXPECT_FALSE(bar.PaneTextShown(2));
  EXPECT_TRUE(bar.PaneTextShown(3));
  SetLockKeySource(nullptr);
}

TEST(MainWindowBars, CurrentMainWindowIsGoneWithItsWindow) {
  EXPECT_EQ(CurrentMainWindow(), nullptr);
  {
    MainWindow frame;
    SetCurrentMainWindow(&frame);
    EXPECT_EQ(CurrentMainWindow(), &frame);
    frame.SetIcon(Image(16, 16, 0x0000FF));
    frame.ShowMaximized();
    EXPECT_FALSE(WidgetOf(frame)->windowIcon().isNull());
    EXPECT_TRUE(WidgetOf(frame)->windowState() & Qt::WindowMaximized);
  }
  EXPECT_EQ(CurrentMainWindow(), nullptr);
  SetCurrentMainWindow(nullptr);
}

// A view that fills its list right after it was put in the frame holds the
// event loop: the menu bar and the toolbar it brought stand there already,
// the buttons with their states.
TEST(MainWindowBars, BarsSetIntoAShownWindowStandAtOnce) {
  Shown s;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(s.frame)));
  s.frame.SetMenu(Menu(MenuResource{1, {{"&Programm", 0, {{"&Neu", 32771, {}}}}}}));
  QCoreApplication::processEvents();
  s.frame.SetMenu(Menu(MenuResource{2, {{"&Mahnungen", 0, {{"&Zurück", 32773, {}}}}}}));
  auto* main = static_cast<QMainWindow*>(WidgetOf(s.frame));
  EXPECT_TRUE(main->menuBar()->isVisible());
  EXPECT_GT(main->menuBar()->height(), 0);
  EXPECT_GE(main->centralWidget()->y(), main->menuBar()->height());
  auto band = std::make_unique<Toolbar>();
  band->AddButton({32774, 0, "Mahnen", false, false, "Mahnen"});
  const Toolbar* bar = s.frame.SetToolbar(std::move(band));
  EXPECT_FALSE(bar->IsEnabled(32774));  // no target has the command
}

// Start-up work that holds the event loop follows the first paint at once:
// the window has to be on the screen and drawn when the call returns.
TEST(MainWindowFirstPaint, ShownWindowIsExposedAndPaintedOnReturn) {
  struct Counting : CustomWindow {
    int paints = 0;
    bool OnPaint(Canvas&) override { return ++paints, true; }
  };
  MainWindow frame;
  Counting* view = frame.ViewHost().Add(std::make_unique<Counting>(), {0, 0, 200, 100});
  view->Show(true);
  frame.PaintOnScreen(2000);  // not shown yet: nothing to wait for
  EXPECT_EQ(view->paints, 0);
  frame.ShowMaximized();
  frame.PaintOnScreen(2000);
  ASSERT_NE(WidgetOf(frame)->windowHandle(), nullptr);
  EXPECT_TRUE(WidgetOf(frame)->windowHandle()->isExposed());
  EXPECT_GE(view->paints, 1);
}

}  // namespace
}  // namespace plat::ui
