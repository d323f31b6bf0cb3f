// The message dialog driven modally: buttons shown for each set of flags, their
// captions, the default button and what Enter, Escape and a click return; the
// dialog growing for a long text.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "meldix_module.h"
#include "message_box_dlg.h"
#include "platform/msgbox_flags.h"
#include "platform/ui/modal_watch.h"
#include "platform/ui/window.h"
#include "platform/ui/snapshot.h"
#include "ui/html_text_ctrl.h"

namespace {

using namespace plat;
namespace pui = plat::ui;

// Shows the dialog, lets fn look at it once it is up, and returns its result.
int RunDialog(const std::string& text, unsigned flags, const std::function<void(CMessageBoxDlg&)>& fn) {
  // Without an owner the dialog centres on the screen.
  CMessageBoxDlg dlg(nullptr);
  // Replaces the default bg0.jpg, so the tests do not depend on that picture.
  dlg.SetBackground(0xE0E0E0, "keine-datei.jpg");
  dlg.SetMessage(text, flags);
  // Has to be registered before DoModal, which blocks until the dialog ends. For the same reason
  // fn must close the dialog, by a key or a command, or the test would hang.
  pui::WhenModal([&](const pui::ModalWindow& m) {
    if (m.window != &dlg) return false;
    fn(dlg);
    return true;
  });
  return dlg.DoModal();
}

// Joins the captions of the visible buttons with bars in the order of the template, such as
// "Ja|Nein", so one comparison covers both visibility and caption.
std::string Shown(CMessageBoxDlg& dlg) {
  std::string s;
  for (int id : {meldix::kIdButton1, meldix::kIdButton2, meldix::kIdButton3}) {
    pui::Window* b = dlg.FindChild(id);
    if (b->IsVisible()) s += (s.empty() ? "" : "|") + b->Text();
  }
  return s;
}

TEST(MessageBoxDlg, ButtonsDefaultAndEnterPerFlags) {
  // Each row gives the flags, the visible captions, the default button's id and the result of
  // Enter.
  const struct { unsigned flags; const char* shown; int default_id; int enter; } cases[] = {
      {kMbOk, "OK", meldix::kIdButton1, kIdOk},
      {kMbOkCancel, "OK|&Abbrechen", meldix::kIdButton1, kIdOk},
      {kMbOkCancel | kMbDefButton2, "OK|&Abbrechen", meldix::kIdButton2, kIdCancel},
      {kMbYesNo | kMbDefButton2, "Ja|Nein", meldix::kIdButton2, kIdNo},
      {kMbYesNoCancel, "Ja|Nein|Abbrechen", meldix::kIdButton1, kIdYes},
      {kMbYesNoCancel | kMbDefButton3, "Ja|Nein|Abbrechen", meldix::kIdButton3, kIdCancel},
      // A hidden default button gives way to the first one.
      {kMbOk | kMbDefButton2, "OK", meldix::kIdButton1, kIdOk},
      {kMbYesNo | kMbDefButton3, "Ja|Nein", meldix::kIdButton1, kIdYes},
  };
  for (const auto& c : cases) {
    // Declared outside the callback because the dialog is gone once RunDialog returns; the checks
    // below work on these copies.
    std::string shown;
    int default_id = 0;
    bool focused = false;
    const int result = RunDialog("Text", c.flags, [&](CMessageBoxDlg& dlg) {
      shown = Shown(dlg);
      default_id = dlg.DefaultButton();
      focused = dlg.FindChild(default_id)->HasFocus();
      // Enter ends the dialog with the default button's result, which ties the default id to the
      // returned value.
      dlg.OnKeyDown(pui::kKeyReturn, 0);
    });
    EXPECT_EQ(shown, c.shown) << c.flags;
    EXPECT_EQ(default_id, c.default_id) << c.flags;
    EXPECT_TRUE(focused) << c.flags;
    EXPECT_EQ(result, c.enter) << c.flags;
  }
}

TEST(MessageBoxDlg, EscapeAndClicksGiveTheButtonResults) {
  // Escape gives Cancel even though this box shows no Cancel button.
  EXPECT_EQ(RunDialog("Text", kMbOk, [](CMessageBoxDlg& d) { d.OnKeyDown(pui::kKeyEscape, 0); }), kIdCancel);
  EXPECT_EQ(RunDialog("Text", kMbYesNoCancel, [](CMessageBoxDlg& d) { d.OnCommand(meldix::kIdButton3); }),
            kIdCancel);
  EXPECT_EQ(RunDialog("Text", kMbYesNo, [](CMessageBoxDlg& d) { d.OnCommand(meldix::kIdButton2); }), kIdNo);
  // A hidden button's command gives nothing.
  EXPECT_EQ(RunDialog("Text", kMbOk, [](CMessageBoxDlg& d) {
              // This button has result 0, so the dialog stays open and the OK command behind it
              // decides the result.
              d.OnCommand(meldix::kIdButton3);
              d.OnCommand(meldix::kIdButton1);
            }),
            kIdOk);
}

TEST(MessageBoxDlg, VisibleButtonsCentredInOrder) {
  RunDialog("Text", kMbYesNoCancel, [](CMessageBoxDlg& d) {
    const pui::Rect a = d.FindChild(meldix::kIdButton1)->Geometry();
    const pui::Rect b = d.FindChild(meldix::kIdButton2)->Geometry();
    const pui::Rect c = d.FindChild(meldix::kIdButton3)->Geometry();
    // The left edge comes from the same rule the dialog uses, so this checks that the rule is
    // applied; its numbers are tested without a window.
    EXPECT_EQ(a.left, meldix::ButtonRowLeft(d.ClientRect().Width(), 3, a.Width()));
    EXPECT_EQ(b.left, a.right + 8);
    EXPECT_EQ(c.left, b.right + 8);
    d.OnKeyDown(pui::kKeyEscape, 0);
  });
}

TEST(MessageBoxDlg, PictureAndIndentedTextReachTheControl) {
  RunDialog("eins<br>zwei", kMbIconError, [](CMessageBoxDlg& d) {
    ASSERT_NE(d.TextControl(), nullptr);
    // The error icon is picture 2, and the line behind the break gets its own tab.
    EXPECT_EQ(d.TextControl()->Text(), "<img2><tab40>eins<br><tab40>zwei");
    d.OnKeyDown(pui::kKeyEscape, 0);
  });
}

TEST(MessageBoxDlg, ShortTextKeepsTemplateSizeLongTextGrowsBy300) {
  struct Sizes { int dialog, control, button_top; };
  auto measure = [](const std::string& text) {
    Sizes s{};
    RunDialog(text, kMbOk, [&](CMessageBoxDlg& d) {
      // Read while the dialog is up, when OnInitDialog has already grown it.
      s = {d.Geometry().Height(), d.TextControl()->Geometry().Height(),
           d.FindChild(meldix::kIdButton1)->Geometry().top};
      d.OnKeyDown(pui::kKeyEscape, 0);
    });
    return s;
  };
  // Never shown; it only converts the template's dialog units to pixels.
  CMessageBoxDlg plain(nullptr);
  // These numbers and those of the button repeat MessageTemplate and have to change with it.
  const pui::Rect control = plain.MapDialogRect(15, 12, 244, 19);
  const pui::Rect button = plain.MapDialogRect(60, 42, 50, 14);
  const Sizes one = measure("Eine Zeile");
  std::string many = "Zeile";
  // Makes 41 lines, enough for more than 200 missing pixels, where the growth becomes 300.
  for (int i = 0; i < 40; ++i) many += "<br>Zeile";
  const Sizes grown = measure(many);
  // A single line counts as 40 high, so even the short text grows the dialog if the control is
  // lower than 60 pixels.
  const int g = meldix::GrowthFor(40, control.Height());
  EXPECT_EQ(one.control, control.Height() + g);
  EXPECT_EQ(grown.control, control.Height() + 300);
  // Both start from the same template height H: the short one is H + g and the long one H + 300,
  // so taking off g and adding 300 leads from one to the other.
  EXPECT_EQ(grown.dialog, one.dialog - g + 300);
  EXPECT_EQ(grown.button_top, button.top + 300);
}

// As the standard boxes, the dialog opens centred over its owner, grown for a
// long text or not.
TEST(MessageBoxDlg, OpensCentredOverItsOwner) {
  pui::CustomWindow owner;
  owner.Move({100, 50, 700, 550});
  // A hidden owner would be ignored and the dialog centred on the screen.
  owner.Show(true);
  std::string many = "Zeile";
  for (int i = 0; i < 40; ++i) many += "<br>Zeile";
  for (const std::string& text : {std::string("Eine Zeile"), many}) {
    CMessageBoxDlg dlg(&owner);
    dlg.SetMessage(text, kMbOk);
    pui::Rect shown{};
    pui::WhenModal([&](const pui::ModalWindow& m) {
      if (m.window != &dlg) return false;
      shown = dlg.Geometry();
      dlg.OnKeyDown(pui::kKeyEscape, 0);
      return true;
    });
    dlg.DoModal();
    // The owner spans 100 to 700 and 50 to 550, so its centre is 400, 300. The tolerance absorbs
    // the halves lost in integer division. The screen must leave room around that centre, as the
    // dialog is kept on it.
    EXPECT_NEAR((shown.left + shown.right) / 2, 400, 2) << text.size();
    EXPECT_NEAR((shown.top + shown.bottom) / 2, 300, 2) << text.size();
  }
}

// Saves a picture for viewing; only the saving is checked, not the look.
TEST(MessageBoxDlg, RenderedForALook) {
  RunDialog("<strong>Rechnung speichern?</strong><br>Die Rechnung wurde ge\xC3\xA4ndert.<br>Sollen die \xC3\x84nderungen "
            "gespeichert werden?",
            kMbYesNoCancel | kMbIconQuestion, [](CMessageBoxDlg& d) {
              // Lets outstanding events run before the snapshot is taken.
              pui::ProcessPendingEvents();
              // Does nothing when the folder already exists.
              std::filesystem::create_directories(UI_SCREENS_DIR);
              EXPECT_TRUE(pui::Snapshot(d).SavePng(std::string(UI_SCREENS_DIR) + "/meldix_message_box.png"));
              d.OnKeyDown(pui::kKeyEscape, 0);
            });
}

}  // namespace
