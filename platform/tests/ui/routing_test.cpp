// Command routing in the main window: the hosted view first, then the frame,
// then the application; update requests the same way; toolbar and menus.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/main_window.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

// The targets of a test write into one shared log, so the order of its entries is the order in
// which they were asked. They hold it by reference, so it has to be declared before them and
// outlive them.
struct Log {
  std::vector<std::string> entries;
};

class View : public CustomWindow {
 public:
  explicit View(Log& log) : log_(log) {}
  // Logs before it answers, so a declined command leaves its trace too: 4 gives "view 4" and then
  // moves on along the route.
  bool OnCommand(int id) override {
    log_.entries.push_back("view " + std::to_string(id));
    return HasCommand(id);
  }
  bool HasCommand(int id) override { return id == 1 || id == 5; }
  // Answers for 1 alone. Command 5 is left unanswered although HasCommand knows it, which lets the
  // tests reach the fallback for unanswered updates.
  bool OnUpdateCommand(int id, CommandState& s) override {
    log_.entries.push_back("view? " + std::to_string(id));
    if (id != 1) return false;
    s.enabled = false;
    return true;
  }

 private:
  Log& log_;
};

class Frame : public MainWindow {
 public:
  explicit Frame(Log& log) : log_(log) {}
  bool OnCommand(int id) override {
    log_.entries.push_back("frame " + std::to_string(id));
    return id == 2;
  }
  bool OnUpdateCommand(int id, CommandState& s) override {
    log_.entries.push_back("frame? " + std::to_string(id));
    if (id != 2) return false;
    s.checked = true;
    return true;
  }

 private:
  Log& log_;
};

// Has no OnUpdateCommand of its own, so the state of command 3 rests on HasCommand and no "app?"
// entry is ever logged.
class App : public CommandTarget {
 public:
  explicit App(Log& log) : log_(log) {}
  bool OnCommand(int id) override {
    log_.entries.push_back("app " + std::to_string(id));
    return id == 3;
  }
  bool HasCommand(int id) override { return id == 3; }

 private:
  Log& log_;
};

TEST(CommandRouting, GoesToTheViewThenTheFrameThenTheApplication) {
  Log log;
  Frame frame(log);
  App app(log);
  // The target is registered outside the frame and lives on this test's stack, so it must be taken
  // back at the end or later tests would route to a dead object.
  SetApplicationTarget(&app);
  auto* view = frame.ViewHost().Add(std::make_unique<View>(log), {});
  frame.SetView(view);
  struct Case {
    int id;
    bool handled;
    std::vector<std::string> trail;
  } cases[] = {
      {1, true, {"view 1"}},
      {2, true, {"view 2", "frame 2"}},
      {3, true, {"view 3", "frame 3", "app 3"}},
      {4, false, {"view 4", "frame 4", "app 4"}},
  };
  for (const Case& c : cases) {
    log.entries.clear();
    EXPECT_EQ(frame.RouteCommand(c.id), c.handled) << c.id;
    EXPECT_EQ(log.entries, c.trail) << c.id;
  }
  log.entries.clear();
  EXPECT_FALSE(frame.RouteUpdate(1).enabled);
  EXPECT_TRUE(frame.RouteUpdate(2).checked);
  // There is no "frame? 1": the view's answer ends the search, even though that answer is to
  // disable the command.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"view? 1", "view? 2", "frame? 2"}));
  // Unanswered: enabled only while a target of the route has the command.
  EXPECT_TRUE(frame.RouteUpdate(3).enabled);
  // The view has 5 without answering its update, while 4 belongs to no target at all.
  EXPECT_TRUE(frame.RouteUpdate(5).enabled);
  EXPECT_FALSE(frame.RouteUpdate(4).enabled);
  EXPECT_FALSE(frame.RouteHasCommand(4));

  // A view that is gone drops out of the route.
  frame.ViewHost().DestroyChild(view);
  log.entries.clear();
  frame.RouteCommand(2);
  // Destroying the child is enough, with no SetView call in between; a leftover view would have
  // logged "view 2" first.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"frame 2"}));
  SetApplicationTarget(nullptr);
}

TEST(CommandRouting, ToolbarAndMenuAskAndSendThroughTheRoute) {
  Log log;
  Frame frame(log);
  auto* view = frame.ViewHost().Add(std::make_unique<View>(log), {});
  frame.SetView(view);
  auto toolbar = std::make_unique<Toolbar>();
  toolbar->AddButton({1, 0, "Neu", false, false, "Neuer Eintrag"});
  toolbar->AddButton({0, -1, "", false, false, ""});
  toolbar->AddButton({2, 1, "Liste", true, true, ""});
  Toolbar* bar = frame.SetToolbar(std::move(toolbar));
  frame.SetMenu(Menu(MenuResource{1, {{"&Datei", 0, {{"&Neu\tStrg+N", 1, {}}, {"", 0, {}}, {"&Liste", 2, {}}}}}}));
  test::WidgetOf(frame)->resize(500, 300);
  test::WidgetOf(frame)->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(test::WidgetOf(frame)));
  // The states come over the route: the view disables 1 and the frame checks 2.
  frame.UpdateToolbar();
  EXPECT_FALSE(bar->IsEnabled(1));
  EXPECT_TRUE(bar->IsChecked(2));
  EXPECT_GT(frame.ViewHost().Geometry().top, 0);  // below the toolbar band
  EXPECT_EQ(view->Geometry().Width(), frame.ViewHost().Geometry().Width());

  // A click on an enabled button routes its command; the drop-down part tells the frame.
  log.entries.clear();
  // Five pixels in from the top left corner hits the button itself and not its drop-down part.
  const Rect r = bar->ButtonRect(2);
  QTest::mouseClick(test::WidgetOf(*bar), Qt::LeftButton, {}, QPoint(r.left + 5, r.top + 5));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"view 2", "frame 2"}));

  auto* menubar = static_cast<QMainWindow*>(test::WidgetOf(frame))->menuBar();
  QMenu* file = menubar->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  // Emitted by hand, this refreshes the items' states without opening the menu. The separator
  // counts as an action, so "Liste" is at index 2.
  emit file->aboutToShow();
  EXPECT_FALSE(file->actions()[0]->isEnabled());
  EXPECT_TRUE(file->actions()[2]->isChecked());
  // The refresh has logged its own questions, which must not mix with the trail of the command.
  log.entries.clear();
  file->actions()[2]->trigger();
  // Lets queued events run before the log is read, so that a command delivered through the event
  // loop is counted too.
  ProcessPendingEvents();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"view 2", "frame 2"}));
}

// The answer of OnClose decides whether a close request goes through; the test flips it between
// two attempts on the same window.
class GuardedFrame : public MainWindow {
 public:
  bool may_close = false;
  bool OnClose() override { return may_close; }
};

TEST(MainWindow, CloseAsksTheFrameFirst) {
  GuardedFrame frame;
  QWidget* w = test::WidgetOf(frame);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  frame.may_close = true;
  EXPECT_TRUE(w->close());
}

TEST(PopupMenu, SendsTheChosenCommandToItsTarget) {
  Log log;
  View target(log);
  const Menu bar(MenuResource{7, {{"Kontext", 0, {{"&Bearbeiten", 1, {}}, {"&Drucken", 5, {}}}}}});
  const Menu popup = bar.SubMenu(0);
  ASSERT_EQ(popup.Count(), 2);
  // TrackPopup returns only once the menu is closed, so the choice has to come from a timer that
  // fires while it waits. The timer must therefore be started before the call.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&poll] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible()) return;
    // Stops before acting, so that the choice is made once even if events run while the menu
    // closes.
    poll.stop();
    EXPECT_FALSE(menu->actions()[0]->isEnabled());  // the target's update answer
    menu->actions()[1]->trigger();
    menu->close();
  });
  poll.start(10);
  EXPECT_EQ(popup.TrackPopup({100, 100}, target), 5);
  ProcessPendingEvents();
  // Both items are asked for their state first, then the chosen 5 reaches the target once, besides
  // being returned by TrackPopup.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"view? 1", "view? 5", "view 5"}));
}

}  // namespace
}  // namespace plat::ui
