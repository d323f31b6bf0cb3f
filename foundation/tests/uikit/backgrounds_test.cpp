// Background pictures (where they go), the message-box library's dialog base,
// and a themed property sheet with its tabs rendered to a picture.
#include <gtest/gtest.h>

#include "platform/ui/app.h"
#include "platform/ui/snapshot.h"
#include "ui/bg_dialog.h"
#include "ui/bg_sheet.h"
#include "ui/html_text_ctrl.h"
#include "ui/message_bg_dialog.h"
#include "ui/skin.h"
#include "uikit_test_env.h"

namespace {

using plat::ui::ControlKind;

// Checks the placement in a 400 x 300 area. A centred picture keeps its size: 100 x 50 lands at
// (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125. One side that is too long is enough to stretch
// both, as 500 x 200 and 100 x 600 show, and the proportions are then not kept. For 399 x 299 the
// half pixel is dropped, which gives offset 0.
TEST(BackgroundPicture, SmallPicturesAreCentredOthersStretched) {
  struct Case {
    int pw, ph;
    bool stretched;
    plat::ui::Rect dest;
  } cases[] = {
      {100, 50, false, {150, 125, 250, 175}}, {500, 200, true, {0, 0, 400, 300}},
      {400, 300, true, {0, 0, 400, 300}},     {800, 100, true, {0, 0, 400, 300}},
      {100, 600, true, {0, 0, 400, 300}},     {50, 300, false, {175, 0, 225, 300}},
      {399, 299, false, {0, 0, 399, 299}},
  };
  for (const Case& c : cases) {
    const ui::PicturePlacement p = ui::PlaceBackgroundPicture(400, 300, c.pw, c.ph);
    EXPECT_EQ(p.stretched, c.stretched) << c.pw << "x" << c.ph;
    EXPECT_EQ(p.dest, c.dest) << c.pw << "x" << c.ph;
  }
}

// Builds the dialog from a template in memory, with colour and picture set before Create. Control
// 2002 marks the coloured panel, and the rest of the dialog stays white.
TEST(MessageBgDlg, OwnColourPanel2002AndOnlyThreeTags) {
  plat::ui::Module mod("meldung");
  mod.AddDialog({1, "Meldung", 200, 100, "MS Sans Serif", 8, 0,
                 {{ControlKind::kOwnerDrawButton, 10, "<html>Hallo <strong>Welt</strong>", 40, 10, 150, 30, 0, 0, 0},
                  {ControlKind::kOwnerDrawButton, 11, "<head>Kopf", 40, 45, 150, 10, 0, 0, 0},
                  {ControlKind::kStaticFrame, 7900, "", 5, 5, 20, 20, 0, 0, 0},
                  {ControlKind::kStaticFrame, 2002, "", 5, 60, 190, 35, 0, 0, 0}}});
  CMessageBgDlg dlg(mod, 1, nullptr);
  dlg.SetBkColor(0xF0DCD2);
  dlg.SetPicture("");
  ASSERT_TRUE(dlg.Create());
  // The lookup by type succeeds only if the button with the <html> caption was turned into a
  // CHtmlTextCtrl.
  auto* html = dlg.Child<CHtmlTextCtrl>(10);
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->BkColor(), 0xF0DCD2u);
  // The <head> tag is not handled by this dialog base, so the caption keeps it as plain text.
  EXPECT_EQ(dlg.FindChild(11)->Text(), "<head>Kopf");
  EXPECT_TRUE(dlg.FindChild(7900)->IsVisible());
  // The template gives dialog units, so the expected rectangle goes through the same mapping to
  // pixels.
  EXPECT_EQ(dlg.PanelRect(), dlg.MapDialogRect(5, 60, 190, 35));
  plat::ui::ProcessPendingEvents();
  const plat::ui::Image shot = plat::ui::Snapshot(dlg);
  uikit_test::SaveScreen(shot, "message_dialog.png");
  // Pixel (2, 2) lies outside the panel, which starts 60 units down. The next check goes 4 pixels
  // into the panel to stay off its edge.
  EXPECT_EQ(shot.PixelAt(2, 2), 0xFFFFFFu);
  EXPECT_EQ(shot.PixelAt(dlg.PanelRect().left + 4, dlg.PanelRect().top + 4), 0xF0DCD2u);
}

constexpr unsigned kMsgShoot = plat::ui::kMsgUser + 7;

// Photographs its sheet once it is shown and closes it.
class ShootingPage : public CBgPropertyPage {
 public:
  ShootingPage(int id, const plat::ui::Module& m) : CBgPropertyPage(id, m) {}
  bool OnInitDialog() override {
    CBgPropertyPage::OnInitDialog();
    // Posted, not sent: the page is still being initialised here, and the message is handled only
    // once the sheet's modal loop runs.
    plat::ui::PostMessageTo(*this, kMsgShoot, 0, 0);
    return true;
  }
  bool OnMessage(unsigned msg, std::intptr_t, std::intptr_t, std::intptr_t&) override {
    if (msg != kMsgShoot) return false;
    shot = plat::ui::Snapshot(*Sheet());
    // TabRect counts from the tab control's corner, while the picture covers the whole sheet, so
    // each rectangle is moved by the control's position.
    const plat::ui::Rect tabs = Sheet()->Tabs()->Geometry();
    for (int i : {0, 1}) tab[i] = Sheet()->Tabs()->TabRect(i).Offset(tabs.left, tabs.top);
    // Ends the DoModal call in the test. Picture and tab rectangles are stored in the page by
    // then, as the test reads them afterwards.
    Sheet()->EndDialog(plat::kIdOk);
    return true;
  }
  plat::ui::Image shot;
  plat::ui::Rect tab[2];
};

// How far below the tab's top its frame's top line lies, in a column inside the
// tab left of its text (-1: no line, the tab shows no frame).
int FrameTop(const plat::ui::Image& shot, const plat::ui::Rect& tab, plat::ui::Color fill) {
  // Walks down one column from the tab's top and stops at the first pixel that differs from the
  // fill colour.
  for (int y = tab.top; y < tab.bottom; ++y)
    if (shot.PixelAt(tab.left + 4, y) != fill) return y - tab.top;
  return -1;
}

TEST(BgPropertySheet, TabsTakeTheSheetColour) {
  plat::ui::Module mod("blatt");
  mod.AddString(500, "Einstellungen");
  mod.AddDialog({10, "Allgemein", 200, 80, "MS Sans Serif", 8, 0,
                 {{ControlKind::kOwnerDrawButton, 1, "<head>Firma", 5, 5, 190, 12, 0, 0, 0},
                  {ControlKind::kOwnerDrawButton, 2, "<check>Mit Logo", 5, 25, 100, 10, 0, 0, 0}}});
  mod.AddDialog({11, "Druck", 200, 80, "MS Sans Serif", 8, 0, {}});
  // The three colours are globals, so they are put back at the end for the tests that follow.
  const plat::ui::Color saved[] = {g_clrSheetBk, g_clrTabBk, g_clrPageBk};
  g_clrSheetBk = 0xF0DCD2;
  g_clrPageBk = 0xF0DCD2;
  // Starts with a different grey, so the check after DoModal proves that the tab colour was really
  // replaced.
  g_clrTabBk = 0xC0C0C0;
  ShootingPage first(10, mod);
  CBgPropertyPage second(11, mod);
  CBgPropertySheet sheet(500, nullptr, 0, mod);
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  EXPECT_EQ(sheet.DoModal(), plat::kIdOk);
  EXPECT_EQ(g_clrTabBk, 0xF0DCD2u);
  ASSERT_FALSE(first.shot.IsNull());
  uikit_test::SaveScreen(first.shot, "property_sheet.png");
  EXPECT_EQ(first.shot.PixelAt(first.tab[1].left + 5, first.tab[1].top + 6), 0xF0DCD2u);
  // The system's frames stay: the selected tab stands higher than the other one.
  const int selected_top = FrameTop(first.shot, first.tab[0], 0xF0DCD2);
  // A result of -1 would mean no frame at all, and the comparison below would then pass without
  // showing anything.
  EXPECT_GE(selected_top, 0);
  EXPECT_GT(FrameTop(first.shot, first.tab[1], 0xF0DCD2), selected_top);
  g_clrSheetBk = saved[0];
  g_clrTabBk = saved[1];
  g_clrPageBk = saved[2];
}

}  // namespace
