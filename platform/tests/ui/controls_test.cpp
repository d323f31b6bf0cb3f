// Controls that report to their parent: the up-down step's sign, the scroll
// requests of a window with its own scroll bar, owner-drawn combo items.
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::WidgetOf;

class Host : public CustomWindow {
 public:
  std::vector<int> deltas;
  bool OnNotify(Notification& n) override {
    if (n.code == Notify::kDeltaPos) deltas.push_back(n.delta);
    return true;
  }
};

TEST(UpDown, LeftStepsArePositiveRightStepsNegative) {
  Host host;
  WidgetOf(host)->resize(100, 40);
  auto* spin = host.Add(std::make_unique<UpDown>(kUpDownHorizontal), {0, 0, 40, 20});
  WidgetOf(host)->show();
  QTest::mouseClick(WidgetOf(*spin), Qt::LeftButton, {}, QPoint(5, 10));
  QTest::mouseClick(WidgetOf(*spin), Qt::LeftButton, {}, QPoint(35, 10));
  QTest::keyClick(WidgetOf(*spin), Qt::Key_Right);
  EXPECT_EQ(host.deltas, (std::vector<int>{1, -1, -1}));
}

class Scrolled : public CustomWindow {
 public:
  std::vector<std::pair<ScrollRequest, int>> requests;
  void OnScroll(ScrollRequest r, int pos) override { requests.push_back({r, pos}); }
};

TEST(ScrollBars, AWindowWithItsOwnBarGetsTheRequests) {
  Scrolled w;
  w.AddStyle(kStyleVScroll);
  WidgetOf(w)->resize(100, 80);
  w.SetScrollInfo(0, 99, 10, 20);
  EXPECT_EQ(w.ScrollPos(), 20);
  EXPECT_LT(w.ClientRect().right, 100);  // the bar is not client area
  w.SetScrollInfo(0, 9, 10, 0);
  EXPECT_EQ(w.ClientRect().right, 100);  // everything fits: no bar
  w.SetScrollInfo(0, 99, 10, 20);
  auto* bar = WidgetOf(w)->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  ASSERT_EQ(w.requests.size(), 2u);
  EXPECT_EQ(w.requests[0].first, ScrollRequest::kPageDown);
  EXPECT_EQ(w.requests[0].second, 30);
  EXPECT_EQ(w.requests[1].first, ScrollRequest::kLineUp);
}

class ImageCombo : public ComboBox {
 public:
  ImageCombo() : ComboBox(kComboDropDownList | kComboOwnerDrawFixed) {}
  std::vector<std::pair<int, std::intptr_t>> drawn;
  void OnDrawItem(Canvas&, const DrawItemInfo& info) override { drawn.push_back({info.item, info.data}); }
};

TEST(OwnerDraw, ComboItemsAreDrawnByTheControlWithTheirHeightAndData) {
  ImageCombo combo;
  combo.SetItemHeight(18);
  combo.SetItemData(combo.AddItem("Bank"), 3 | (77 << 8));
  combo.SetItemData(combo.AddItem("Kasse"), 1);
  EXPECT_EQ(combo.ItemHeight(), 18);
  auto* box = static_cast<QComboBox*>(WidgetOf(combo));
  box->show();
  box->showPopup();
  ASSERT_TRUE(test::RunUntil([&] { return combo.drawn.size() >= 2; }));
  box->hidePopup();
  EXPECT_EQ(combo.drawn[0], (std::pair<int, std::intptr_t>{0, 3 | (77 << 8)}));
  EXPECT_EQ(box->view()->sizeHintForRow(0), 18);
}

TEST(MultiLineEdit, EnterGoesToTheDialogUnlessTheEditWantsIt) {
  for (std::uint32_t want : {0u, static_cast<std::uint32_t>(kEditWantReturn)}) {
    Module mod("m");
    mod.AddDialog({9, "Notiz", 120, 60, "MS Sans Serif", 8, 0,
                   {{ControlKind::kEdit, 10, "", 5, 5, 100, 30, kEditMultiLine | want, 0, 0},
                    {ControlKind::kDefPushButton, kIdOk, "OK", 5, 40, 40, 14, 0, 0, 0}}});
    Dialog dlg(mod, 9, nullptr);
    std::string text;
    test::OnModal([&](QWidget* modal) {
      if (!QTest::qWaitForWindowActive(modal)) return false;
      dlg.FindChild(10)->SetFocus();
      QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : modal, "a");
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Return);
      text = dlg.FindChild(10)->Text();
      if (modal->isVisible()) dlg.EndDialog(kIdCancel);
      return true;
    });
    EXPECT_EQ(dlg.DoModal(), want ? kIdCancel : kIdOk) << want;
    EXPECT_EQ(text, want ? "a\n" : "a") << want;
  }
}

}  // namespace
}  // namespace plat::ui
