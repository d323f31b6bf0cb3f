// The drop-down toolbar's widths, labels and slots, and the child frame
// swapping views with their menus and toolbars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/main_window.h"
#include "ui/drop_down_toolbar.h"
#include "ui/main_child_frame.h"
#include "ui/theme.h"

namespace {

// Starts with the free functions for button widths and labels, then builds a toolbar from a small
// resource module, and finally lets a CMainChildFrame swap fake views. The frame takes ownership
// of a view, creates its window, and fetches the menu and toolbar by the ids the view carries.
// Commands enter at the main window and travel through the frame to the view. The ViewLog counters
// show what the frame asked of a view, even after that view is gone.
TEST(DropDownToolBar, ButtonWidthFollowsTheDisplay) {
  EXPECT_EQ(ui::DropDownButtonWidth(1024, 8, 2), 100);
  EXPECT_EQ(ui::DropDownButtonWidth(1024, 20, 0), 50);
  // Thirty buttons would share 640 at 21 each, yet the width does not drop below 30 here.
  EXPECT_EQ(ui::DropDownButtonWidth(640, 30, 4), 30);
  // A display width of 0 yields a usable 50 instead of 0.
  EXPECT_EQ(ui::DropDownButtonWidth(0, 8, 2), 50);
  EXPECT_EQ(ui::DropDownButtonWidth(1024, 0, 0), 100);  // counted as one button
}

TEST(DropDownToolBar, LabelsAreTheToolTipPart) {
  EXPECT_EQ(ui::ButtonLabelOf("Neue Adresse anlegen\nNeu"), "Neu");
  EXPECT_EQ(ui::ButtonLabelOf("Drucken"), "Drucken");
  EXPECT_EQ(ui::ButtonLabelOf(""), "NO TEXT");
  // The first line break separates the parts; later ones stay in the label.
  EXPECT_EQ(ui::ButtonLabelOf("a\nb\nc"), "b\nc");
}

// Resources of a small module: two toolbars, two menus, command strings.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 0 entry becomes a button with command 0. Command 103 has no string in this module, which
    // gives the "NO TEXT" label checked later.
    module_.AddToolbar({500, 0, 22, 20, {101, 102, 0, 103}});
    module_.AddToolbar({501, 0, 22, 20, {201}});
    module_.AddMenu({600, {{"&Datei", 0, {{"&Neu", 101, {}}}}}});
    module_.AddMenu({601, {{"&Liste", 0, {{"&Drucken", 201, {}}}}}});
    module_.AddString(101, "Neue Adresse anlegen\nNeu");
    module_.AddString(102, "Adresse bearbeiten\nBearbeiten");
    module_.AddString(700, "Adressen");
    ui::SetResourceModule(&module_);
  }
  // Runs before module_ is destroyed, so the global resource pointer does not outlive it.
  void TearDown() override { ui::SetResourceModule(nullptr); }

  plat::ui::Module module_{"lists_test"};
};

TEST_F(FrameTest, ToolbarButtonsAndTheTenSlotLimit) {
  CDropDownToolBar bar;
  // A toolbar id missing from the module fails, and the same object can still be created
  // afterwards.
  EXPECT_EQ(bar.CreateFromBitmap(999, 0), 0);
  ASSERT_EQ(bar.CreateFromBitmap(500, 0), 1);
  const std::vector<plat::ui::ToolbarButton>& b = bar.BuiltButtons();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0].label, "Neu");
  EXPECT_EQ(b[1].label, "Bearbeiten");
  EXPECT_EQ(b[2].command, 0);
  EXPECT_EQ(b[3].label, "NO TEXT");
  // 101 and 102 take images 0 and 1, the 0 entry takes none, so 103 gets 2.
  EXPECT_EQ(b[3].image, 2);  // images count buttons only
  // The slots also accept commands that have no button, such as 901. Using 102 for the first one
  // gives a real button its drop-down mark.
  for (int i = 0; i < CDropDownToolBar::kSlots; ++i) EXPECT_EQ(bar.AddDropDown(i == 0 ? 102 : 900 + i, 601), 1) << i;
  // 103 has a button, but the ten slots are taken.
  EXPECT_EQ(bar.AddDropDown(103, 601), 0);
  EXPECT_TRUE(bar.BuiltButtons()[1].drop_down);
  EXPECT_FALSE(bar.BuiltButtons()[0].drop_down);
  EXPECT_EQ(bar.ShowDropDownMenu(101, bar), 0);  // no slot
}

// A view whose window creation can be made to fail; it counts what the frame asks of it.
struct ViewLog {
  // Kept outside the view because CloseView deletes it and the tests read the counts afterwards.
  int created = 0, closed = 0, activated = 0, commands = 0;
};

class FakeView : public ui::CFrameView {
 public:
  FakeView(ViewLog& log, bool fail, int menu, int toolbar) : log_(log), fail_(fail) {
    menu_id = menu;
    toolbar_id = toolbar;
    // Gives command 101 a drop-down with menu 600, although RouteHas below does not know 101.
    drop_downs[0] = {101, 600};
  }
  int CreateView(int, int, plat::ui::Window& frame) override {
    // Fails before a window is added, so the frame has no child to remove.
    if (fail_) return 0;
    frame_ = &frame;
    window_ = frame.Add(std::make_unique<plat::ui::CustomWindow>(), {});
    ++log_.created;
    return 1;
  }
  // Needs a successful CreateView first, as frame_ is null until then. The window goes before the
  // view, because frame_ and window_ are members; nothing may touch the object after delete this,
  // so it must live on the heap and no other owner may free it.
  void CloseView() override {
    ++log_.closed;
    frame_->DestroyChild(window_);
    delete this;
  }
  plat::ui::Window* ViewWindow() override { return window_; }
  bool RouteCommand(int id) override {
    if (id != 4711) return false;
    ++log_.commands;
    return true;
  }
  bool RouteUpdate(int, plat::ui::CommandState&) override { return false; }
  bool RouteHas(int id) override { return id == 4711; }
  void UpdateControls() override {}
  bool IsInActiveWindow() const override { return false; }
  void OnViewActivated() override { ++log_.activated; }

 private:
  ViewLog& log_;
  bool fail_;
  plat::ui::Window* frame_ = nullptr;
  plat::ui::Window* window_ = nullptr;
};

TEST_F(FrameTest, SwapsViewsAndKeepsTheOldOneWhenTheNewFails) {
  plat::ui::MainWindow main;
  CMainChildFrame* frame = CMainChildFrame::CreateFrame(main);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Text(), "Titel");
  ViewLog first, second, broken;

  ASSERT_EQ(frame->SetViewTitleId(std::make_unique<FakeView>(first, false, 600, 500), 700), 1);
  EXPECT_EQ(frame->Text(), "Adressen");
  EXPECT_EQ(main.CurrentMenu().Items().id, 600);
  CDropDownToolBar* bar = frame->ToolBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(main.CurrentToolbar(), bar);
  EXPECT_EQ(bar->ButtonCount(), 4);
  EXPECT_EQ(frame->ToolBarId(), 500);
  EXPECT_EQ(first.activated, 1);
  EXPECT_TRUE(main.RouteCommand(4711));
  EXPECT_EQ(first.commands, 1);
  // The view's command and the drop-down button are enabled; a command nobody has is not.
  EXPECT_TRUE(main.RouteUpdate(4711).enabled);
  // The view denies 101, so this answer comes from its drop-down entry.
  EXPECT_TRUE(main.RouteHasCommand(101));
  EXPECT_FALSE(main.RouteUpdate(4712).enabled);

  // The new view is tried before the old one is closed, so a failure leaves view, menu, toolbar
  // and title as they were.
  EXPECT_EQ(frame->SetView(std::make_unique<FakeView>(broken, true, 601, 501), "Kaputt"), 0);
  EXPECT_EQ(first.closed, 0);
  EXPECT_EQ(main.CurrentMenu().Items().id, 600);
  EXPECT_EQ(main.CurrentToolbar(), bar);
  EXPECT_EQ(frame->Text(), "Adressen");

  ASSERT_EQ(frame->SetView(std::make_unique<FakeView>(second, false, 601, 501), "Liste"), 1);
  EXPECT_EQ(first.closed, 1);
  EXPECT_EQ(main.CurrentMenu().Items().id, 601);
  // Fetched anew, since the toolbar belongs to the view and bar still points to the previous one.
  ASSERT_NE(frame->ToolBar(), nullptr);
  EXPECT_EQ(frame->ToolBar()->ButtonCount(), 1);

  // A null view is a valid request: it closes the current view and takes its toolbar away.
  ASSERT_EQ(frame->SetView(nullptr, ""), 1);
  EXPECT_EQ(second.closed, 1);
  EXPECT_EQ(frame->View(), nullptr);
  EXPECT_EQ(frame->ToolBar(), nullptr);
  EXPECT_EQ(main.CurrentToolbar(), nullptr);
  EXPECT_FALSE(main.RouteCommand(4711));
}

TEST_F(FrameTest, AViewWithoutItsToolbarStillWorks) {
  plat::ui::MainWindow main;
  CMainChildFrame* frame = CMainChildFrame::CreateFrame(main);
  ViewLog log;
  // Toolbar 999 does not exist; SetView still succeeds and activates the view, and the toolbar id
  // reads 0.
  ASSERT_EQ(frame->SetView(std::make_unique<FakeView>(log, false, 600, 999), "Ohne"), 1);
  EXPECT_EQ(frame->ToolBar(), nullptr);
  EXPECT_EQ(frame->ToolBarId(), 0);
  EXPECT_EQ(log.activated, 1);
  // The view does list 101, but without a toolbar there is no button to open a menu from.
  EXPECT_EQ(frame->ShowDropDown(101), 0);
}

}  // namespace
