// Property sheets: a page that refuses to be left keeps the user on it, the
// Cancel flag is set before a field's leave check runs, and wizard steps.
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/msgbox_flags.h"
#include "platform/ui/property_sheet.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::OnModal;
using test::WidgetOf;

// Each test builds its pages and sheet on the stack, queues a lambda with OnModal and then calls
// DoModal, which blocks; the lambda therefore runs inside the modal loop and acts on the sheet
// while it is shown. It stores what it sees in locals and in the pages' public fields, and most
// checks follow once DoModal has returned. The lambda has to be queued before DoModal and has to
// close the sheet itself, or the test would hang. The page classes load their layouts, 300 and
// 301, from the module built here.
const Module& SheetModule() {
  // Filled once on the first call, so several pages can share the templates without adding 300 and
  // 301 again.
  static Module m = [] {
    Module mod("sheet");
    mod.AddDialog({300, "Allgemein", 200, 100, "MS Sans Serif", 8, 0,
                   {{ControlKind::kEdit, 1000, "", 10, 10, 80, 12, 0, 0, 0},
                    {ControlKind::kEdit, 1001, "", 10, 30, 80, 12, 0, 0, 0}}});
    mod.AddDialog({301, "Druck", 180, 120, "MS Sans Serif", 8, 0, {{ControlKind::kAutoCheckBox, 1100, "Farbe", 10, 10, 80, 10, 0, 0, 0}}});
    return mod;
  }();
  return m;
}

// A page whose field 1000 must not stay empty; the check runs when the field is left.
class CheckedPage : public PropertyPage {
 public:
  CheckedPage() : PropertyPage(SheetModule(), 300) {}
  bool allow_leave = true;
  // One entry for each time field 1000 is left, in order, holding what CancelPressed() said at
  // that moment.
  std::vector<bool> cancel_seen_by_check;
  int applied = 0;

  // With allow_leave false the base class is not asked at all, so the refusal comes from the flag
  // alone.
  bool OnKillActive() override { return allow_leave && PropertyPage::OnKillActive(); }
  void OnApply() override { ++applied; }
  bool OnNotify(Notification& n) override {
    // Recorded before the base class handles the notification. Leaving field 1001 adds no entry.
    if (n.id == 1000 && n.code == Notify::kEditLeft) cancel_seen_by_check.push_back(CancelPressed());
    return PropertyPage::OnNotify(n);
  }
};

class PlainPage : public PropertyPage {
 public:
  PlainPage() : PropertyPage(SheetModule(), 301) {}
  int activations = 0;
  bool OnSetActive() override {
    ++activations;
    return true;
  }
};

// Takes over the sheet's tab bar by id, as a themed sheet does.
class OwnTabs : public TabControl {
 public:
  OwnTabs() : TabControl(kTabOwnerDraw) {}
  // Counts drawn items, not paints: one paint of a bar with two tabs adds two.
  int drawn = 0;
  void OnDrawItem(Canvas&, const DrawItemInfo&) override { ++drawn; }
};

class ThemedSheet : public PropertySheet {
 public:
  ThemedSheet() : PropertySheet("Einstellungen", nullptr, 0) {}
  OwnTabs* tabs = nullptr;

 protected:
  bool OnInitDialog() override {
    // The sheet receives ownership of the new bar; tabs only points to it, so the test can read
    // the counter.
    tabs = Replace(kSheetTabId, std::make_unique<OwnTabs>());
    return true;
  }
};

TEST(PropertySheet, VetoedPageChangeStaysOnThePage) {
  CheckedPage first;
  PlainPage second;
  ThemedSheet sheet;
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  bool stayed_by_call = false, stayed_by_click = false, moved = false;
  int tabs = 0, drawn = 0;
  OnModal([&](QWidget* modal) {
    // Returning false makes OnModal offer the window again at a later timer tick.
    if (!QTest::qWaitForWindowExposed(modal)) return false;
    tabs = sheet.Tabs()->Count();
    first.allow_leave = false;
    // Both halves count: the call has to report the refusal and the index has to stay at 0.
    stayed_by_call = !sheet.SetActivePage(1) && sheet.ActiveIndex() == 0;
    const Rect r = sheet.Tabs()->TabRect(1);
    QTest::mouseClick(WidgetOf(*sheet.Tabs()), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    // The tab bar is checked as well as the sheet, because a click could move the selection
    // although the page stayed.
    stayed_by_click = sheet.ActiveIndex() == 0 && sheet.Tabs()->Selection() == 0;
    first.allow_leave = true;
    QTest::mouseClick(WidgetOf(*sheet.Tabs()), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    // Exactly one activation also shows that neither refused attempt had activated the second
    // page.
    moved = sheet.ActiveIndex() == 1 && second.activations == 1;
    // Paints now, so that the counter read next includes the tabs as they stand.
    sheet.Tabs()->UpdateNow();
    drawn = sheet.tabs->drawn;
    PostCommand(sheet, kIdOk);
    return true;
  });
  EXPECT_EQ(sheet.DoModal(), kIdOk);
  EXPECT_EQ(tabs, 2);
  EXPECT_TRUE(stayed_by_call);
  EXPECT_TRUE(stayed_by_click);
  EXPECT_TRUE(moved);
  // The first page is applied although the second one is active when OK arrives.
  EXPECT_EQ(first.applied, 1);
  EXPECT_GE(drawn, 2);  // the replaced tab bar kept both tabs and draws them
}

TEST(PropertySheet, CancelIsToldBeforeTheFieldLeaveCheckRuns) {
  CheckedPage page;
  PropertySheet sheet("Einstellungen", nullptr, 0);
  sheet.AddPage(&page);
  OnModal([&](QWidget* modal) {
    // Keyboard focus needs an active window; without it the field would not get the focus it is to
    // lose.
    if (!QTest::qWaitForWindowActive(modal)) return false;
    page.FindChild(1000)->SetFocus();
    // Leaving the field for the other field runs the check without the flag.
    QTest::mouseClick(WidgetOf(*page.FindChild(1001)), Qt::LeftButton);
    // Puts the focus back into the field, so that the click on Cancel leaves it a second time.
    page.FindChild(1000)->SetFocus();
    // Through the window, as a real click arrives.
    QWidget* cancel = WidgetOf(*sheet.FindChild(kIdCancel));
    // The click goes to the window and not to the button, so its point has to be in the window's
    // coordinates.
    const QPoint at = cancel->mapTo(modal, cancel->rect().center());
    QTest::mouseClick(modal->windowHandle(), Qt::LeftButton, {}, at);
    return true;
  });
  EXPECT_EQ(sheet.DoModal(), kIdCancel);
  // Stops here when there are fewer entries, as the next lines index them. Entry 0 comes from the
  // click on field 1001, entry 1 from the click on Cancel.
  ASSERT_GE(page.cancel_seen_by_check.size(), 2u);
  EXPECT_FALSE(page.cancel_seen_by_check[0]);
  EXPECT_TRUE(page.cancel_seen_by_check[1]);
  EXPECT_EQ(page.applied, 0);
}

TEST(PropertySheet, WizardStepsWithBackNextAndFinish) {
  PlainPage a, b;
  PropertySheet sheet("Einrichtung", nullptr, 0);
  sheet.SetWizardMode(true);
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  std::vector<int> trail;
  OnModal([&](QWidget*) {
    EXPECT_FALSE(sheet.Tabs()->IsVisible());
    sheet.SetWizardButtons(kWizardNext);
    trail.push_back(sheet.ActiveIndex());
    QTest::mouseClick(WidgetOf(*sheet.FindChild(kSheetNextId)), Qt::LeftButton);
    trail.push_back(sheet.ActiveIndex());
    // Next is left out of the flags, which is why it has to be hidden below.
    sheet.SetWizardButtons(kWizardBack | kWizardFinish);
    sheet.SetFinishText("Installieren");
    EXPECT_EQ(sheet.FindChild(kSheetFinishId)->Text(), "Installieren");
    EXPECT_FALSE(sheet.FindChild(kSheetNextId)->IsVisible());
    QTest::mouseClick(WidgetOf(*sheet.FindChild(kSheetBackId)), Qt::LeftButton);
    trail.push_back(sheet.ActiveIndex());
    // Finish is pressed while page 0 is active again, and its own id, not kIdOk, becomes the
    // result of DoModal.
    QTest::mouseClick(WidgetOf(*sheet.FindChild(kSheetFinishId)), Qt::LeftButton);
    return true;
  });
  EXPECT_EQ(sheet.DoModal(), kSheetFinishId);
  // 0 at the start, 1 after Next, 0 after Back.
  EXPECT_EQ(trail, (std::vector<int>{0, 1, 0}));
}

}  // namespace
}  // namespace plat::ui
