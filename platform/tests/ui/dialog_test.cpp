// Dialogs from templates: every control kind built and rendered, dialog units,
// replacing a child by id, Enter and Esc, and data exchange that fails.
#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/msgbox_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "ui_test_env.h"

namespace plat::ui {
namespace {

using test::OnModal;
using test::WidgetOf;

// Dialogs are built here from templates kept in a Module, and the tests look their controls up by
// id. AllKindsModule makes one shared module with three dialogs: 100 with many kinds of control,
// 200 with a few plain fields, and 201, which is 200 plus a multi-line edit. Some tests create the
// dialog without a modal loop and look at geometry, order and state. The others register an action
// with OnModal and then call DoModal; the action returns false until it has done its part, and the
// result of DoModal tells how the dialog ended.
std::vector<unsigned char> PagePng() {
  QImage img(32, 48, QImage::Format_RGB32);
  img.fill(Qt::white);
  // Six grey dots at y = 8, 14, 20, 26, 32 and 38, so that the picture is not all white.
  for (int y = 8; y < 40; y += 6) img.setPixel(8, y, qRgb(128, 128, 128));
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return {bytes.begin(), bytes.end()};
}

Module& AllKindsModule() {
  // Static like the module, so the picture's bytes live as long as the module that was given them.
  static std::vector<unsigned char> png = PagePng();
  // Built on the first call and then shared; dialogs are constructed with a reference to it, so it
  // has to outlast each of them.
  static Module m = [] {
    Module mod("test");
    mod.AddBitmap(1001, png);
    DialogTemplate t{100, "Alle Steuerelemente", 300, 240, "MS Sans Serif", 8, 0, {}};
    // Appends to the template in the order of the calls. That order matters: the build test
    // compares the dialog's children with the template index by index.
    auto add = [&t](ControlKind k, int id, std::string caption, int x, int y, int cx, int cy, std::uint32_t style = 0) {
      ControlTemplate c{k, id, std::move(caption), x, y, cx, cy, style, 0, 0};
      // Picture controls name their bitmap by its id in the module; this 1001 is the bitmap's, not
      // that of the button with the same number.
      if (k == ControlKind::kPicture) c.image_id = 1001;
      t.controls.push_back(c);
    };
    // The group box surrounds other controls, so the overlap check leaves its id 1000 out.
    add(ControlKind::kGroupBox, 1000, "Gruppe", 5, 5, 140, 95);
    add(ControlKind::kPushButton, 1001, "&Knopf", 10, 15, 50, 14);
    add(ControlKind::kDefPushButton, 1, "OK", 245, 5, 50, 14);
    add(ControlKind::kPushButton, 2, "Abbrechen", 245, 22, 50, 14);
    add(ControlKind::kCheckBox, 1002, "Prüfen", 10, 32, 60, 10);
    add(ControlKind::kAutoCheckBox, 1003, "Auto", 75, 32, 60, 10);
    add(ControlKind::kThreeState, 1004, "Drei", 10, 44, 60, 10);
    add(ControlKind::kAutoThreeState, 1005, "Auto drei", 75, 44, 60, 10);
    // kStyleGroup starts a group, and the next one at 1007 ends it. So 1006 stands alone, while
    // 1007 and 1008 belong together.
    add(ControlKind::kRadioButton, 1006, "Radio", 10, 56, 60, 10, kStyleGroup);
    add(ControlKind::kAutoRadioButton, 1007, "Hoch", 10, 68, 60, 10, kStyleGroup);
    add(ControlKind::kAutoRadioButton, 1008, "Quer", 75, 68, 60, 10);
    add(ControlKind::kOwnerDrawButton, 1009, "<text>Eigen", 10, 82, 60, 12);
    add(ControlKind::kStaticText, 1010, "Text:", 150, 5, 40, 8);
    add(ControlKind::kStaticFrame, 1011, "", 150, 15, 40, 20);
    add(ControlKind::kPicture, 1012, "", 195, 5, 21, 30);
    add(ControlKind::kEdit, 1013, "", 150, 40, 90, 12);
    add(ControlKind::kEdit, 1014, "", 150, 55, 90, 12, kEditPassword);
    add(ControlKind::kEdit, 1015, "", 150, 70, 40, 12, kEditDigits);
    add(ControlKind::kEdit, 1016, "", 150, 85, 90, 24, kEditMultiLine | kStyleVScroll);
    add(ControlKind::kComboBox, 1017, "", 5, 105, 70, 60, kComboDropDownList);
    // For the drop-down kinds the height of 60 units is that of the open list, so the closed
    // fields are much lower than these numbers say.
    add(ControlKind::kComboBox, 1018, "", 80, 105, 70, 60, kComboDropDown);
    add(ControlKind::kComboBox, 1019, "", 155, 112, 70, 60, kComboDropDownList | kComboSort);
    add(ControlKind::kListBox, 1020, "", 5, 125, 70, 40, kListSort);
    add(ControlKind::kCheckListBox, 1021, "", 80, 125, 70, 40);
    add(ControlKind::kListView, 1022, "", 155, 128, 140, 40);
    add(ControlKind::kTabControl, 1023, "", 5, 170, 100, 14);
    add(ControlKind::kUpDown, 1024, "", 110, 170, 20, 12, kUpDownHorizontal);
    add(ControlKind::kProgress, 1025, "", 135, 170, 80, 10);
    add(ControlKind::kScrollBar, 1026, "", 220, 170, 70, 10);
    add(ControlKind::kCustom, 1027, "", 5, 190, 100, 20);
    add(ControlKind::kComboBox, 1028, "", 110, 190, 70, 45);  // simple: the list always open
    mod.AddDialog(t);
    DialogTemplate small{200, "Klein", 120, 60, "MS Sans Serif", 8, 0, {}};
    small.controls = {{ControlKind::kEdit, 10, "", 5, 5, 60, 12, 0, 0, 0},
                      {ControlKind::kOwnerDrawButton, 11, "<text>Hallo", 5, 20, 60, 12, 0, 0, 0},
                      {ControlKind::kEdit, 12, "", 5, 35, 60, 12, 0, 0, 0},
                      {ControlKind::kDefPushButton, kIdOk, "OK", 70, 5, 45, 14, 0, 0, 0},
                      {ControlKind::kPushButton, kIdCancel, "Abbrechen", 70, 22, 45, 14, 0, 0, 0}};
    mod.AddDialog(small);
    // A copy needs its own id before it is added, as dialogs are found by it.
    DialogTemplate keys = small;  // with a multi-line edit that hands Enter on
    keys.id = 201;
    keys.controls.push_back({ControlKind::kEdit, 13, "", 5, 48, 60, 10, kEditMultiLine, 0, 0});
    mod.AddDialog(keys);
    return mod;
  }();
  return m;
}

TEST(DialogTemplate, BuildsEveryControlKindAndRendersIt) {
  Dialog dlg(AllKindsModule(), 100, nullptr);
  // Create shows the dialog without a modal loop, so the test can go on working with it.
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dlg)));
  const DialogTemplate& t = *AllKindsModule().FindDialog(100);
  const std::vector<Window*> kids = dlg.Children();
  // The loop below uses one index for both lists, so their lengths must agree first.
  ASSERT_EQ(kids.size(), t.controls.size());
  for (std::size_t i = 0; i < kids.size(); ++i) {
    EXPECT_EQ(kids[i]->Id(), t.controls[i].id) << i;
    const ControlTemplate& c = t.controls[i];
    // Template units become pixels through the dialog's own font, the same conversion that placed
    // the controls.
    Rect expected = dlg.MapDialogRect(c.x, c.y, c.cx, c.cy);
    // A drop-down's window is its closed field; the template height is its open list's.
    const bool drop_down = c.kind == ControlKind::kComboBox && (c.style & (kComboDropDown | kComboDropDownList));
    if (drop_down) {
      EXPECT_LT(kids[i]->Geometry().Height(), expected.Height() / 2) << i;
      // Only the bottom edge is taken from the control; left, top and width are still compared
      // with the template.
      expected.bottom = expected.top + kids[i]->Geometry().Height();
    }
    EXPECT_EQ(kids[i]->Geometry(), expected) << i;
  }
  // Apart from the group box around its buttons, no control covers another.
  for (Window* a : kids)
    for (Window* b : kids) {
      if (a == b || a->Id() == 1000 || b->Id() == 1000) continue;
      const Rect x = a->Geometry(), y = b->Geometry();
      // Right and bottom edges are exclusive, so controls that merely touch, one ending at 60 and
      // the next starting there, do not overlap.
      const bool overlap = x.left < y.right && y.left < x.right && x.top < y.bottom && y.top < x.bottom;
      EXPECT_FALSE(overlap) << a->Id() << " covers " << b->Id();
    }
  // The text keeps its "&"; the mark is not stripped when the control is built.
  EXPECT_EQ(dlg.FindChild(1001)->Text(), "&Knopf");
  EXPECT_EQ(dlg.Child<Button>(1009)->Type(), ButtonType::kOwnerDraw);
  // The numeric values of the types count as well: owner-draw has all the bits of 0x0B set, the
  // radio button below none of them.
  EXPECT_EQ(static_cast<int>(dlg.Child<Button>(1009)->Type()) & 0x0B, 0x0B);
  EXPECT_EQ(static_cast<int>(dlg.Child<Button>(1006)->Type()) & 0x0B, 0);

  auto* lv = dlg.Child<ListView>(1022);
  lv->InsertColumn(0, "Name", ColumnAlign::kLeft, 80);
  lv->InsertColumn(1, "Betrag", ColumnAlign::kRight, 60);
  lv->InsertItem(0, "Müller", 7);
  lv->SetItemText(0, 1, "12,50");
  auto* sorted = dlg.Child<ComboBox>(1019);
  // The order ignores case: "a", "b", "C". A comparison by character code would put "C" first.
  for (const char* s : {"b", "C", "a"}) sorted->AddItem(s);
  EXPECT_EQ(sorted->ItemText(0), "a");
  EXPECT_EQ(sorted->ItemText(2), "C");
  dlg.Child<TabControl>(1023)->InsertTab(-1, "Eins");
  dlg.Child<TabControl>(1023)->InsertTab(-1, "Zwei");
  dlg.Child<ProgressBar>(1025)->SetRange(0, 20);
  dlg.Child<ProgressBar>(1025)->SetPos(12);
  auto* simple = dlg.Child<ComboBox>(1028);
  EXPECT_TRUE(simple->IsSimple());
  for (const char* s : {"Meier", "Müller", "Schulz"}) simple->AddItem(s);
  simple->SetSelection(1);
  for (int id : {1017, 1018}) dlg.Child<ComboBox>(id)->AddItem("Eintrag");
  dlg.Child<ComboBox>(1017)->SetSelection(0);
  // The text is none of the items, which the editable drop-down accepts.
  dlg.FindChild(1018)->SetText("getippt");

  // Auto radio buttons of one group exclude each other; the lone radio is its own group.
  dlg.Child<Button>(1007)->SetCheck(kChecked);
  // A real click rather than SetCheck, since clearing the other button of the group is part of how
  // a click is handled.
  QTest::mouseClick(WidgetOf(*dlg.FindChild(1008)), Qt::LeftButton);
  EXPECT_EQ(dlg.Child<Button>(1007)->Check(), kUnchecked);
  EXPECT_EQ(dlg.Child<Button>(1008)->Check(), kChecked);
  // A plain check box leaves its state to the program.
  QTest::mouseClick(WidgetOf(*dlg.FindChild(1002)), Qt::LeftButton);
  EXPECT_EQ(dlg.Child<Button>(1002)->Check(), kUnchecked);
  // The automatic kind changes its own state, so the same click as on 1002 leaves this one
  // checked.
  QTest::mouseClick(WidgetOf(*dlg.FindChild(1003)), Qt::LeftButton);
  EXPECT_EQ(dlg.Child<Button>(1003)->Check(), kChecked);

  // Saving does not make missing folders, so the folder is made first.
  QDir().mkpath(UI_SCREENS_DIR);
  const QString path = QStringLiteral(UI_SCREENS_DIR "/all_controls.png");
  ASSERT_TRUE(WidgetOf(dlg)->grab().save(path));
  EXPECT_TRUE(QFile::exists(path));
}

TEST(DialogUnits, FollowTheTemplateFont) {
  const DialogBaseUnits small = BaseUnitsOf("MS Sans Serif", 8);
  // The base units for this font are 6 x 12 pixels for 4 x 8 dialog units, so each unit is 1.5
  // pixels in both directions. The table below is worked out with these values.
  EXPECT_EQ(small.cx, 6);
  EXPECT_EQ(small.cy, 12);
  const DialogBaseUnits large = BaseUnitsOf("MS Sans Serif", 16);
  EXPECT_GT(large.cx, small.cx);
  EXPECT_GT(large.cy, small.cy);
  // Position and size are rounded separately and then added. For y = 7 and cy = 45 that is 10.5 to
  // 11 plus 67.5 to 68, so the bottom is 79; rounding the far edge at 52 units would give 78.
  struct Case {
    int x, y, cx, cy;
    Rect expected;
  } cases[] = {
      {0, 0, 4, 8, {0, 0, 6, 12}},
      {258, 167, 0, 0, {387, 251, 387, 251}},  // halves round up
      {7, 7, 188, 45, {11, 11, 293, 79}},
      {201, 11, 50, 14, {302, 17, 377, 38}},
  };
  for (const Case& c : cases) EXPECT_EQ(DialogUnitsToPixels(small, c.x, c.y, c.cx, c.cy), c.expected) << c.x << "," << c.y;
}

// An owner-drawn button that counts its draw calls, which shows that the replacement really
// paints.
class TaggedLabel : public Button {
 public:
  TaggedLabel() : Button(ButtonType::kOwnerDraw) {}
  void OnDrawItem(Canvas&, const DrawItemInfo&) override { ++draws; }
  int draws = 0;
};

TEST(ReplaceChild, KeepsGeometryOrderStateAndText) {
  Dialog dlg(AllKindsModule(), 200, nullptr);
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dlg)));
  Window* old = dlg.FindChild(11);
  // The geometry is copied before the replacement, since the old control is not to be used after
  // it.
  const Rect geometry = old->Geometry();
  // A state that differs from the default, so that the check below can tell a carried-over state
  // from a fresh control's.
  old->Enable(false);
  auto* label = dlg.Replace(11, std::make_unique<TaggedLabel>());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Id(), 11);
  EXPECT_EQ(label->Geometry(), geometry);
  // The new control was made without a text; this one comes from the control it replaced.
  EXPECT_EQ(label->Text(), "<text>Hallo");
  EXPECT_FALSE(label->IsEnabled());
  const std::vector<Window*> kids = dlg.Children();
  ASSERT_EQ(kids.size(), 5u);
  // The label takes the old control's index among the children instead of going to the end.
  EXPECT_EQ(kids[1], label);
  // The Tab order must run through the new widget: from the control before it to the label and on
  // to the one after it.
  EXPECT_EQ(WidgetOf(*kids[0])->nextInFocusChain(), WidgetOf(*label));
  EXPECT_EQ(WidgetOf(*label)->nextInFocusChain(), WidgetOf(*kids[2]));
  // Paints at once, so the count can be checked without running the event loop.
  label->UpdateNow();
  EXPECT_GT(label->draws, 0);
  // An id that no control has gives null.
  EXPECT_EQ(dlg.Replace(999, std::make_unique<TaggedLabel>()), nullptr);
}

// Headings and labels are owner-drawn buttons without kStyleTabStop: the first
// focus and the Tab key go past them, also when the page replaced one.
TEST(DialogFocus, FirstFocusAndTabSkipOwnerDrawnLabels) {
  static Module m = [] {
    Module mod("focus");
    DialogTemplate t{300, "Fokus", 120, 70, "MS Sans Serif", 8, 0, {}};
    // Headings and labels stand between the edits on purpose: a focus order that simply followed
    // the template would stop at them.
    t.controls = {{ControlKind::kOwnerDrawButton, -1, "<head><b> Kopf", 5, 5, 110, 12, 0, 0, 0},
                  {ControlKind::kOwnerDrawButton, 11, "<text>Name", 5, 20, 40, 10, 0, 0, 0},
                  {ControlKind::kEdit, 12, "", 50, 20, 60, 12, kStyleTabStop, 0, 0},
                  {ControlKind::kOwnerDrawButton, 13, "<text>Ort", 5, 35, 40, 10, 0, 0, 0},
                  {ControlKind::kEdit, 14, "", 50, 35, 60, 12, kStyleTabStop, 0, 0},
                  {ControlKind::kDefPushButton, kIdOk, "OK", 70, 52, 45, 14, kStyleTabStop, 0, 0}};
    mod.AddDialog(t);
    return mod;
  }();
  Dialog dlg(m, 300, nullptr);
  bool first = false, after_tab = false;
  OnModal([&](QWidget* modal) {
    if (!QTest::qWaitForWindowActive(modal)) return false;
    // Replaces the label between the two edits while the dialog runs; its successor must not
    // become a Tab stop either.
    dlg.Replace(13, std::make_unique<TaggedLabel>());
    // Nothing in the test has set the focus so far, so this is the dialog's own first choice.
    first = dlg.FindChild(12)->HasFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Tab);
    // One Tab from 12 has to reach 14 directly, past the replaced label 13.
    after_tab = dlg.FindChild(14)->HasFocus();
    dlg.EndDialog(kIdCancel);
    return true;
  });
  dlg.DoModal();
  EXPECT_TRUE(first);
  EXPECT_TRUE(after_tab);
}

// A key's auto-repeat comes from a press made before (a key held down, or one
// whose release went to a message box that closed on the press): it acts on no
// button, whichever control has the focus, and a fresh press still does.
TEST(DialogKeys, EnterAndEscapeGiveOkAndCancelUnlessTurnedOffOrHeldOver) {
  struct Key {
    Qt::Key key;
    // True for a key event marked as auto-repeat, false for a full click of the key.
    bool repeat;
  };
  struct Case {
    std::vector<Key> keys;
    bool enter_escape;
    int focus_id;
    // The result of DoModal. 77 belongs to no button: the test ends the dialog with it when the
    // keys left it open.
    int expected;
  } cases[] = {{{{Qt::Key_Return, false}}, true, 10, kIdOk},
               {{{Qt::Key_Escape, false}}, true, 10, kIdCancel},
               {{{Qt::Key_Escape, false}}, false, 10, 77},
               {{{Qt::Key_Return, false}}, false, 10, 77},
               {{{Qt::Key_Return, false}}, true, kIdCancel, kIdCancel},  // a focused push button takes Enter
               {{{Qt::Key_Return, false}}, true, 13, kIdOk},             // a multi-line edit hands it on
               {{{Qt::Key_Return, true}, {Qt::Key_Return, true}}, true, 10, 77},
               {{{Qt::Key_Escape, true}, {Qt::Key_Escape, true}}, true, 10, 77},
               {{{Qt::Key_Return, true}}, true, kIdOk, 77},      // the focused default button
               {{{Qt::Key_Escape, true}}, true, kIdCancel, 77},
               {{{Qt::Key_Return, true}}, true, 13, 77},         // neither the dialog nor a new line
               {{{Qt::Key_Return, true}, {Qt::Key_Return, false}}, true, 10, kIdOk},
               {{{Qt::Key_Escape, true}, {Qt::Key_Escape, false}}, true, 10, kIdCancel}};
  for (const Case& c : cases) {
    Dialog dlg(AllKindsModule(), 201, nullptr);
    // Set before DoModal, so it already holds for the first key.
    dlg.SetEnterEscape(c.enter_escape);
    std::string typed;
    OnModal([&dlg, &c, &typed](QWidget* modal) {
      if (!QTest::qWaitForWindowActive(modal)) return false;
      dlg.FindChild(c.focus_id)->SetFocus();
      for (const Key& k : c.keys) {
        // Looked up again for each key, as the key before may have moved the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        // An earlier key may have closed the dialog; the rest must not go to a dialog that has
        // ended.
        if (!modal->isVisible()) break;
        if (!k.repeat) {
          QTest::keyClick(target, k.key);
          continue;
        }
        // A repeat arrives as the system sends it: a release and a press, both marked.
        QKeyEvent release(QEvent::KeyRelease, k.key, Qt::NoModifier, QString(), true);
        // The last argument marks the event as auto-repeat, which the plain key click above does
        // not do.
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString(), true);
        // sendEvent delivers at once, so the effect of both events is there before the next key.
        QApplication::sendEvent(target, &release);
        QApplication::sendEvent(target, &press);
      }
      typed = dlg.FindChild(13)->Text();
      if (modal->isVisible()) dlg.EndDialog(77);  // the keys did not close it
      return true;
    });
    EXPECT_EQ(dlg.DoModal(), c.expected) << c.keys.front().key << " repeat " << c.keys.front().repeat << " focus " << c.focus_id;
    // The multi-line edit must stay empty in each case: Enter, fresh or repeated, may not leave a
    // new line in it.
    EXPECT_EQ(typed, "") << c.focus_id;
  }
}

class NumberDialog : public Dialog {
 public:
  NumberDialog() : Dialog(AllKindsModule(), 200, nullptr) {}
  std::int32_t number = 5;

 protected:
  // One line serves both directions: the number fills field 12 when the dialog opens, and the
  // field's text goes back into the number on OK.
  void DoDataExchange(DataExchange& dx) override { dx.Int(12, number); }
};

TEST(DataExchange, FailedCheckKeepsTheDialogOpenWithFocusOnTheField) {
  NumberDialog dlg;
  // The action is called again and again, so its progress is kept outside it: first the wrong
  // input, then the message box, then the correction.
  int step = 0;
  bool focus_on_field = false;
  OnModal([&](QWidget* modal) {
    if (step == 0) {
      EXPECT_EQ(dlg.FindChild(12)->Text(), "5");
      dlg.FindChild(12)->SetText("zwölf");
      // Moves the focus to another field, so that finding it on 12 later proves the failed check
      // put it there.
      dlg.FindChild(10)->SetFocus();
      // Posted rather than run on the spot, so the action can return first and a later call can
      // deal with the message box.
      PostCommand(dlg, kIdOk);
      step = 1;
      return false;
    }
    if (step == 1) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      // The modal window may still be the dialog itself; wait until the message box is up.
      if (!box) return false;
      EXPECT_EQ(box->text(), "Bitte geben Sie eine ganze Zahl ein.");
      box->buttons().front()->click();
      step = 2;
      return false;
    }
    // Wait until the box is gone before looking at the focus in the dialog.
    if (qobject_cast<QMessageBox*>(modal)) return false;
    focus_on_field = dlg.FindChild(12)->HasFocus();
    // Blanks around the number are accepted, so this input passes the check and OK closes the
    // dialog.
    dlg.FindChild(12)->SetText(" 42 ");
    PostCommand(dlg, kIdOk);
    return true;
  });
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_TRUE(focus_on_field);
  // The failed attempt did not end the exchange for good: the second OK stored the corrected
  // value.
  EXPECT_EQ(dlg.number, 42);
}

}  // namespace
}  // namespace plat::ui
