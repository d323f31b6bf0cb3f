// Controls that report to their parent: the up-down step's sign, the scroll
// requests of a window with its own scroll bar, owner-drawn combo items.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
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

// Small windows derived from CustomWindow or ComboBox write down what controls report to them
// through OnNotify, OnScroll and OnDrawItem. The tests put controls into such a host, act on the
// Qt widgets underneath with simulated mouse and keys, and compare the record, order included.
// Others grab the window as a picture and check single pixels for colours and frames. The dialog
// tests hand their actions to OnModal before DoModal, since DoModal does not return until the
// dialog ends; an action returns false to be called again later.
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
  // Add takes over the control and hands back a plain pointer, which the test uses while the host
  // lives.
  auto* spin = host.Add(std::make_unique<UpDown>(kUpDownHorizontal), {0, 0, 40, 20});
  WidgetOf(host)->show();
  // The control is 40 wide, so x = 5 hits the left arrow and x = 35 the right one.
  QTest::mouseClick(WidgetOf(*spin), Qt::LeftButton, {}, QPoint(5, 10));
  QTest::mouseClick(WidgetOf(*spin), Qt::LeftButton, {}, QPoint(35, 10));
  // The arrow key must step like a click on the same side.
  QTest::keyClick(WidgetOf(*spin), Qt::Key_Right);
  EXPECT_EQ(host.deltas, (std::vector<int>{1, -1, -1}));
}

// Writes down each request with its position and does not scroll itself, so what is recorded is
// what the bar asked for.
class Scrolled : public CustomWindow {
 public:
  std::vector<std::pair<ScrollRequest, int>> requests;
  void OnScroll(ScrollRequest r, int pos) override { requests.push_back({r, pos}); }
};

TEST(ScrollBars, AWindowWithItsOwnBarGetsTheRequests) {
  Scrolled w;
  // The style allows the bar; whether it shows depends on the range and page set afterwards.
  w.AddStyle(kStyleVScroll);
  WidgetOf(w)->resize(100, 80);
  // Range 0 to 99 with a page of 10 and the position 20, which the page request below starts from.
  w.SetScrollInfo(0, 99, 10, 20);
  EXPECT_EQ(w.ScrollPos(), 20);
  EXPECT_LT(w.ClientRect().right, 100);  // the bar is not client area
  // The range includes both ends: 0 to 9 are ten lines, just what a page of 10 shows, so the bar
  // goes and the client area gets its full width back.
  w.SetScrollInfo(0, 9, 10, 0);
  EXPECT_EQ(w.ClientRect().right, 100);  // everything fits: no bar
  // Brings the bar back at position 20, as the requests below need a bar with room to scroll.
  w.SetScrollInfo(0, 99, 10, 20);
  auto* bar = WidgetOf(w)->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  // Acting on the Qt bar takes the path of a user's click, so the translation into scroll requests
  // is part of the test.
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  ASSERT_EQ(w.requests.size(), 2u);
  EXPECT_EQ(w.requests[0].first, ScrollRequest::kPageDown);
  // One page of 10 down from 20 gives 30.
  EXPECT_EQ(w.requests[0].second, 30);
  EXPECT_EQ(w.requests[1].first, ScrollRequest::kLineUp);
}

class ImageCombo : public ComboBox {
 public:
  ImageCombo() : ComboBox(kComboDropDownList | kComboOwnerDrawFixed) {}
  // Item index and item data of each draw call, in the order of drawing.
  std::vector<std::pair<int, std::intptr_t>> drawn;
  void OnDrawItem(Canvas&, const DrawItemInfo& info) override { drawn.push_back({info.item, info.data}); }
};

TEST(OwnerDraw, ComboItemsAreDrawnByTheControlWithTheirHeightAndData) {
  ImageCombo combo;
  // The height is set before the first item is added and must then hold for the rows of the list.
  combo.SetItemHeight(18);
  // The data is 3 + 77 * 256 = 19715, more than a byte holds, so it shows that the value reaches
  // OnDrawItem whole.
  combo.SetItemData(combo.AddItem("Bank"), 3 | (77 << 8));
  combo.SetItemData(combo.AddItem("Kasse"), 1);
  EXPECT_EQ(combo.ItemHeight(), 18);
  auto* box = static_cast<QComboBox*>(WidgetOf(combo));
  box->show();
  box->showPopup();
  // Rows are painted from the event loop after the list opens, so the test waits for two draws
  // instead of expecting them at once.
  ASSERT_TRUE(test::RunUntil([&] { return combo.drawn.size() >= 2; }));
  box->hidePopup();
  EXPECT_EQ(combo.drawn[0], (std::pair<int, std::intptr_t>{0, 3 | (77 << 8)}));
  EXPECT_EQ(box->view()->sizeHintForRow(0), 18);
}

// Leaves kEditChange out, since typing and selecting change the edit's text and the order of the
// other notices is what counts here.
class ComboHost : public CustomWindow {
 public:
  std::vector<Notify> heard;
  bool OnNotify(Notification& n) override {
    if (n.code != Notify::kEditChange) heard.push_back(n.code);
    return true;
  }
};

TEST(ComboBox, SimpleListOpenBelowTheEditTellsClicksDoubleClicksAndLeaving) {
  ComboHost host;
  WidgetOf(host)->resize(200, 200);
  // Style 0, neither of the drop-down styles, makes the simple kind whose list stays open.
  auto* combo = host.Add(std::make_unique<ComboBox>(0), {10, 10, 150, 120});
  auto* other = host.Add(std::make_unique<Edit>(), {10, 150, 100, 170});
  for (const char* s : {"Meier", "Müller", "Schulz"}) combo->AddItem(s);
  WidgetOf(host)->show();
  WidgetOf(host)->activateWindow();
  // Focus changes are part of the expected notices, and they need an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(host)));
  EXPECT_EQ(combo->Geometry(), (Rect{10, 10, 150, 120}));  // a simple combo box keeps its height
  auto* list = WidgetOf(*combo)->findChild<QListView*>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_GT(list->geometry().top(), 10);
  // The row's centre in the coordinates of the list's viewport, which is also the widget that
  // receives the clicks.
  const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
  combo->SetFocus();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
  EXPECT_EQ(combo->Selection(), 1);
  EXPECT_EQ(combo->Text(), "Müller");
  // The row is already selected, so this adds kDoubleClicked to the record but no second
  // kSelChange.
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
  // Typing selects the first item that begins with the text; the text stays as typed.
  auto* typed = WidgetOf(*combo)->findChild<QLineEdit*>();
  ASSERT_NE(typed, nullptr);
  typed->clear();
  // The match ignores case: "sch" finds "Schulz", item 2. The record checked below has no
  // kSelChange for it, as selections made by typing are not told.
  QTest::keyClicks(typed, "sch");
  EXPECT_EQ(combo->Selection(), 2);
  EXPECT_EQ(combo->Text(), "sch");
  QTest::keyClicks(typed, "x");
  // No item begins with "schx", so the selection is taken back.
  EXPECT_EQ(combo->Selection(), -1);
  other->SetFocus();
  // The edit that takes the focus tells kSetFocus after the combo box's kEditLeft.
  EXPECT_EQ(host.heard, (std::vector<Notify>{Notify::kSelChange, Notify::kDoubleClicked, Notify::kEditLeft, Notify::kSetFocus}));
}

TEST(ComboBox, DropDownsShowTheirFieldAndOpenToTheHeightAskedFor) {
  for (std::uint32_t style : {static_cast<std::uint32_t>(kComboDropDown), static_cast<std::uint32_t>(kComboDropDownList)}) {
    ComboHost host;
    WidgetOf(host)->resize(200, 300);
    // The rectangle asks for a height of 190, meant for the open list; the closed field must come
    // out far lower.
    auto* combo = host.Add(std::make_unique<ComboBox>(style), {10, 10, 150, 200});
    // Thirty items are more than the list has room for, so the height asked for decides how many
    // rows show.
    for (int i = 0; i < 30; ++i) combo->AddItem("Eintrag " + std::to_string(i));
    const Rect field = combo->Geometry();
    EXPECT_LT(field.Height(), 30) << style;
    EXPECT_GT(field.Height(), WidgetOf(*combo)->fontMetrics().height()) << style;
    // No taller than an edit line of the font: it fits a template row and leaves the next field free.
    EXPECT_LE(field.Height(), WidgetOf(*combo)->fontMetrics().height() + 6) << style;
    combo->Move({20, 20, 170, 100});  // as with the system: the height is the open list's
    // The new place and width are taken over, but the bottom edge follows from the field's own
    // height.
    EXPECT_EQ(combo->Geometry(), (Rect{20, 20, 170, 20 + field.Height()})) << style;
    auto* box = static_cast<QComboBox*>(WidgetOf(*combo));
    WidgetOf(host)->show();
    box->showPopup();
    // The row count is read after the list was opened, and before the closing.
    const int rows = box->maxVisibleItems();
    box->hidePopup();
    // The height of 80 covers field and list together. With a field of 20 and rows of 15 that
    // leaves (80 - 20) / 15 = 4 rows; a partial row does not count.
    EXPECT_EQ(rows, (80 - field.Height()) / box->view()->sizeHintForRow(0)) << style;
  }
}

TEST(Controls, OwnColoursAndBorderlessEdits) {
  CustomWindow host;
  WidgetOf(host)->resize(200, 80);
  auto* shown = host.Add(std::make_unique<Edit>(kEditReadOnly | kEditNoBorder), {0, 0, 100, 20});
  auto* label = host.Add(std::make_unique<Static>(), {0, 30, 100, 50});
  shown->SetText("12.50 EUR");
  shown->SetControlColors(Rgb(0, 0, 128), Rgb(224, 224, 224));
  // kSystemColor leaves the text colour to the system, while the background gets its own.
  label->SetControlColors(kSystemColor, Rgb(255, 255, 0));
  WidgetOf(host)->show();
  // Grabbing the host paints its children too, so the pixels below are host coordinates: (1, 1) is
  // in the edit, (50, 45) in the label.
  const QImage shot = WidgetOf(host)->grab().toImage();
  EXPECT_EQ(shot.pixelColor(1, 1), QColor(224, 224, 224));  // no frame at the edge
  // To the right of the short text, so this is plain background.
  EXPECT_EQ(shot.pixelColor(90, 10), QColor(224, 224, 224));
  EXPECT_EQ(shot.pixelColor(50, 45), QColor(255, 255, 0));
  Font bold;
  bold.weight = 700;
  label->SetFont(bold);
  EXPECT_EQ(label->GetFont().weight, 700);
  // The edit keeps the default weight: a font set on one control must not reach its neighbour.
  EXPECT_EQ(shown->GetFont().weight, 400);
}

class ClickHost : public CustomWindow {
 public:
  std::vector<std::pair<int, Notify>> heard;
  bool OnNotify(Notification& n) override {
    // Keeps the sender's id with each click, as two controls on the same host are told apart by
    // it.
    if (n.code == Notify::kClicked || n.code == Notify::kDoubleClicked) heard.push_back({n.id, n.code});
    return true;
  }
};

TEST(StyleBits, ScrollBarsBordersNoticesAndBlocksFollowTheStyles) {
  ClickHost host;
  WidgetOf(host)->resize(300, 200);
  std::string lines;
  // Forty lines, each wider than the 100 pixel control, so both directions would need scrolling.
  for (int i = 0; i < 40; ++i) lines += "Zeile " + std::to_string(i) + " mit etwas mehr Text darin\n";
  struct Case {
    std::uint32_t style;
    bool bars;
  } cases[] = {{0, false}, {kStyleVScroll | kStyleHScroll, true}};
  // The same content goes into controls without and with the scroll styles, so a visible bar comes
  // from the style and not from the amount of text.
  for (const Case& c : cases) {
    auto* edit = host.Add(std::make_unique<Edit>(kEditMultiLine | c.style), {0, 0, 100, 60});
    edit->SetText(lines);
    auto* list = host.Add(std::make_unique<ListBox>(c.style), {100, 0, 200, 60});
    for (int i = 0; i < 40; ++i) list->AddItem("Eintrag " + std::to_string(i));
    WidgetOf(host)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(host)));
    // Bars are shown and hidden while layout events are handled, so these have to be through
    // before the checks.
    QApplication::processEvents();
    auto* te = static_cast<QPlainTextEdit*>(WidgetOf(*edit));
    EXPECT_EQ(te->verticalScrollBar()->isVisible(), c.bars) << c.style;
    EXPECT_EQ(te->lineWrapMode() == QPlainTextEdit::NoWrap, c.bars) << c.style;  // sideways scrolling, no wrap
    EXPECT_EQ(static_cast<QListWidget*>(WidgetOf(*list))->verticalScrollBar()->isVisible(), c.bars) << c.style;
    // Both controls are destroyed so that the next case's pair does not share its place with them.
    host.DestroyChild(edit);
    host.DestroyChild(list);
  }
  auto* quiet = host.Add(std::make_unique<Static>(), {0, 100, 80, 120});
  auto* notifying = host.Add(std::make_unique<Static>(), {100, 100, 180, 120});
  quiet->SetId(1);
  notifying->SetId(2);
  // The styles are added after the control exists and must still take effect, both the notice and
  // the frame.
  notifying->AddStyle(kStaticNotify | kStyleBorder);
  for (Window* s : {quiet, notifying}) {
    s->SetText("Text");
    QTest::mouseClick(WidgetOf(*s), Qt::LeftButton);
  }
  // Both labels were clicked; without kStaticNotify the first stays silent.
  EXPECT_EQ(host.heard, (std::vector<std::pair<int, Notify>>{{2, Notify::kClicked}}));
  auto* blocks = host.Add(std::make_unique<ProgressBar>(), {0, 150, 150, 166});
  auto* smooth = host.Add(std::make_unique<ProgressBar>(kProgressSmooth), {150, 150, 300, 166});
  // Both bars get the same position, so the style is what makes their pictures differ.
  for (ProgressBar* b : {blocks, smooth}) b->SetPos(100);
  const QImage shot = WidgetOf(host)->grab().toImage();
  EXPECT_EQ(shot.pixelColor(100, 100), QColor(Qt::black));  // the bordered static's frame
  EXPECT_NE(shot.pixelColor(0, 100), QColor(Qt::black));
  // Counts the colour changes between neighbouring pixels on row 158, halfway down the bars, which
  // reach from 150 to 166. A few pixels at each end are left out so that the frame does not count.
  auto changes = [&shot](int from, int to) {
    int n = 0;
    for (int x = from + 3; x < to - 4; ++x) n += shot.pixel(x, 158) != shot.pixel(x + 1, 158);
    return n;
  };
  // Each block adds a change at its start and one at its end, so a row of blocks passes 10 easily
  // while a plain fill has hardly any.
  EXPECT_GT(changes(0, 150), 10);  // blocks and gaps
  EXPECT_LT(changes(150, 300), 4);
}

TEST(MultiLineEdit, EnterGoesToTheDialogUnlessTheEditWantsIt) {
  // One round without and one with kEditWantReturn; everything else in the dialog is the same.
  for (std::uint32_t want : {0u, static_cast<std::uint32_t>(kEditWantReturn)}) {
    Module mod("m");
    mod.AddDialog({9, "Notiz", 120, 60, "MS Sans Serif", 8, 0,
                   {{ControlKind::kEdit, 10, "", 5, 5, 100, 30, kEditMultiLine | want, 0, 0},
                    {ControlKind::kDefPushButton, kIdOk, "OK", 5, 40, 40, 14, 0, 0, 0}}});
    Dialog dlg(mod, 9, nullptr);
    std::string text;
    test::OnModal([&](QWidget* modal) {
      // Keys need an active window; returning false has the action tried again.
      if (!QTest::qWaitForWindowActive(modal)) return false;
      dlg.FindChild(10)->SetFocus();
      // Keys go to the widget that really has the focus, which may lie inside the control, and to
      // the dialog when none has it.
      QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : modal, "a");
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Return);
      // The text is read while the dialog still runs, before the test ends it.
      text = dlg.FindChild(10)->Text();
      // Still visible means Enter did not close the dialog, so the test ends it with a result that
      // differs from the default button's.
      if (modal->isVisible()) dlg.EndDialog(kIdCancel);
      return true;
    });
    // The result tells who took Enter: kIdOk comes from the default button, kIdCancel from the
    // test's own EndDialog.
    EXPECT_EQ(dlg.DoModal(), want ? kIdCancel : kIdOk) << want;
    EXPECT_EQ(text, want ? "a\n" : "a") << want;
  }
}

// Tab leaves a multi-line edit for the next control, Ctrl+Tab types a tab.
TEST(MultiLineEdit, TabMovesOnAndCtrlTabTypesATab) {
  Module mod("m");
  // Two edits in template order, so the second one is where Tab has to arrive.
  mod.AddDialog({9, "Fußzeile", 120, 60, "MS Sans Serif", 8, 0,
                 {{ControlKind::kEdit, 10, "", 5, 5, 100, 30, kEditMultiLine | kEditWantReturn, 0, 0},
                  {ControlKind::kEdit, 11, "", 5, 40, 40, 12, 0, 0, 0}}});
  Dialog dlg(mod, 9, nullptr);
  std::string after_ctrl_tab, after_tab;
  bool next_has_focus = false;
  test::OnModal([&](QWidget* modal) {
    if (!QTest::qWaitForWindowActive(modal)) return false;
    dlg.FindChild(10)->SetFocus();
    QTest::keyClicks(QApplication::focusWidget(), "a");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    // The "b" goes to whatever has the focus now; finding it behind the tab in the first edit
    // shows that Ctrl+Tab did not move on.
    QTest::keyClicks(QApplication::focusWidget(), "b");
    after_ctrl_tab = dlg.FindChild(10)->Text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Read again after the plain Tab, to show that it moved the focus without adding a character.
    after_tab = dlg.FindChild(10)->Text();
    // Compared inside the action, since the focus is lost once the dialog closes.
    next_has_focus = QApplication::focusWidget() == test::WidgetOf(*dlg.FindChild(11));
    dlg.EndDialog(kIdCancel);
    return true;
  });
  dlg.DoModal();
  EXPECT_EQ(after_ctrl_tab, "a\tb");
  EXPECT_EQ(after_tab, "a\tb");
  EXPECT_TRUE(next_has_focus);
}

}  // namespace
}  // namespace plat::ui
