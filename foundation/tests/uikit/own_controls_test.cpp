// The own controls: label prefixes, the check box's click and data exchange,
// the report of a missing check bitmap, the picture fit, item data of the
// image lists, the flat button's pressed look, the caption's heading font, and
// the themed tabs.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/app.h"
#include "ui/bg_dialog.h"
#include "ui/bg_sheet.h"
#include "ui/caption_ctrl.h"
#include "ui/flat_button.h"
#include "ui/image_control.h"
#include "ui/image_lists.h"
#include "ui/label_ctrl.h"
#include "ui/new_check_box.h"
#include "uikit_test_env.h"

namespace {

using plat::ui::DrawItemInfo;

// Tests the own controls one by one, mostly by painting them into an image canvas of their own
// size and reading single pixels. The function below supplies the draw request for that, covering
// the whole client area, and tests add a selected state where they need it. Clicks are sent as
// notifications straight to the control, and posted messages arrive once the test has the pending
// events processed. A few tests change program-wide settings such as the check bitmap number or
// the tab colour and put the old value back at the end.
DrawItemInfo InfoFor(const plat::ui::Window& w) {
  DrawItemInfo info;
  info.rect = w.ClientRect();
  return info;
}

TEST(LabelText, PrefixesSetBoldThenAlignment) {
  // At most one bold mark is read, and it must come first; then at most one alignment mark. In
  // "<c><b>Summe" the alignment is taken and "<b>" stays as text, just as "<c>" does in "<r><c>x".
  // Marks are case-sensitive, so "<B>" is text too.
  struct Case {
    const char* text;
    bool bold;
    unsigned align;
    const char* rest;
  } cases[] = {
      {"<b><c>Summe", true, plat::ui::kTextCenter, "Summe"},
      {"<c><b>Summe", false, plat::ui::kTextCenter, "<b>Summe"},
      {"<b><r>12,50", true, plat::ui::kTextRight, "12,50"},
      {"<r><c>x", false, plat::ui::kTextRight, "<c>x"},
      {"<B>x", false, plat::ui::kTextLeft, "<B>x"},
      {"<b>", true, plat::ui::kTextLeft, ""},
      {"Name:", false, plat::ui::kTextLeft, "Name:"},
  };
  for (const Case& c : cases) {
    const ui::LabelFormat f = ui::ParseLabelText(c.text);
    EXPECT_EQ(f.bold, c.bold) << c.text;
    EXPECT_EQ(f.align, c.align) << c.text;
    EXPECT_EQ(f.text, c.rest) << c.text;
  }
}

// The leftmost and topmost pixel that is not the background, (-1, -1) when none.
plat::ui::Point FirstInk(const plat::ui::Image& img, plat::ui::Color back) {
  // Column and row are searched separately and may come from different pixels: ink at (10, 8) and
  // (12, 5) gives (10, 5).
  plat::ui::Point p{-1, -1};
  for (int x = 0; x < img.Width() && p.x < 0; ++x)
    for (int y = 0; y < img.Height(); ++y)
      if (img.PixelAt(x, y) != back) {
        // The break leaves just the inner loop; the outer one stops because p.x is no longer
        // negative.
        p.x = x;
        break;
      }
  for (int y = 0; y < img.Height() && p.y < 0; ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (img.PixelAt(x, y) != back) {
        p.y = y;
        break;
      }
  return p;
}

TEST(LabelCtrl, AlignsShortTextsAndDrawsWideOnesFromTheTopLeft) {
  plat::ui::CustomWindow host;
  auto* label = host.Add(std::make_unique<CLabelCtrl>(), {0, 0, 120, 30});
  // Ranges instead of exact positions leave room for differences between fonts. The last text is
  // wider than the 120-pixel field, so its centring is dropped in both directions and it starts at
  // the top left.
  struct Case {
    const char* text;
    int min_x, max_x;  // where the text starts
    int min_y, max_y;  // one line centred vertically, or from the top
  } cases[] = {
      {"Ab", 0, 6, 6, 14},
      {"<c>Ab", 45, 60, 6, 14},
      {"<r>Ab", 95, 120, 6, 14},
      {"<c>Ein viel zu langer Text f\xC3\xBCr dieses Feld", 0, 4, 0, 5},
  };
  for (const Case& c : cases) {
    label->SetText(c.text);
    plat::ui::ImageCanvas canvas(120, 30);
    label->OnDrawItem(canvas, InfoFor(*label));
    const plat::ui::Image shot = canvas.TakeImage();
    const plat::ui::Point ink = FirstInk(shot, 0xC0FFFF);
    // A label without any ink gives (-1, -1) and fails here, since no lower limit is below 0.
    EXPECT_GE(ink.x, c.min_x) << c.text;
    EXPECT_LE(ink.x, c.max_x) << c.text;
    EXPECT_GE(ink.y, c.min_y) << c.text;
    EXPECT_LE(ink.y, c.max_y) << c.text;
  }
}

// A parent that notes the command ids it receives, in order of arrival, and reports them as
// handled.
class CommandHost : public plat::ui::CustomWindow {
 public:
  bool OnCommand(int id) override {
    commands.push_back(id);
    return true;
  }
  std::vector<int> commands;
};

TEST(NewCheckBox, ClickTogglesAndPostsTheIdToTheParent) {
  CommandHost host;
  auto* box = host.Add(std::make_unique<CNewCheckBox>(), {0, 0, 100, 14});
  // The id must be set on the box itself, as it is what the parent gets in the command.
  box->SetId(1042);
  plat::ui::Notification click{plat::ui::Notify::kClicked};
  click.id = 1042;
  EXPECT_TRUE(box->OnOwnNotify(click));
  EXPECT_EQ(box->GetChecked(), 1);
  EXPECT_TRUE(host.commands.empty());  // posted: it arrives after the click handler
  plat::ui::ProcessPendingEvents();
  EXPECT_EQ(host.commands, std::vector<int>{1042});
  // The same notification again takes the box from 1 back to 0.
  EXPECT_TRUE(box->OnOwnNotify(click));
  EXPECT_EQ(box->GetChecked(), 0);
}

TEST(NewCheckBox, DataExchangeMovesTheCheckedState) {
  plat::ui::Module mod("check");
  mod.AddDialog({1, "C", 100, 40, "MS Sans Serif", 8, 0,
                 {{plat::ui::ControlKind::kOwnerDrawButton, 10, "<check>Aktiv", 5, 5, 60, 10, 0, 0, 0}}});
  // A plain CBgDlg is enough: it turns the item with the "<check>" prefix into a CNewCheckBox,
  // which the typed Child calls rely on.
  CBgDlg dlg(1, nullptr, mod);
  ASSERT_TRUE(dlg.Create());
  int value = 1;
  // The flag gives the direction: false loads the variable into the box, true saves the box into
  // the variable.
  plat::ui::DataExchange load(dlg, false);
  DDX_NewCheck(load, 10, value);
  EXPECT_EQ(dlg.Child<CNewCheckBox>(10)->GetChecked(), 1);
  // Changed between load and save, so the final 0 can only have come from the box.
  dlg.Child<CNewCheckBox>(10)->SetChecked(0);
  plat::ui::DataExchange save(dlg, true);
  DDX_NewCheck(save, 10, value);
  EXPECT_EQ(value, 0);
}

// Leaves the exchange to the dialog, unlike the test above, which calls it by hand. The member
// starts at 1 because a new box is unticked, and a load that did not happen would show.
class ExchangingDlg : public CBgDlg {
 public:
  ExchangingDlg(const plat::ui::Module& mod) : CBgDlg(1, nullptr, mod) {}
  int active = 1;

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override { DDX_NewCheck(dx, 10, active); }
};

TEST(NewCheckBox, TheDialogLoadsItsValueAfterTheSkinMadeTheBox) {
  plat::ui::Module mod("check");
  mod.AddDialog({1, "C", 100, 40, "MS Sans Serif", 8, 0,
                 {{plat::ui::ControlKind::kOwnerDrawButton, 10, "<check>Aktiv", 5, 5, 60, 10, 0, 0, 0}}});
  ExchangingDlg dlg(mod);
  ASSERT_TRUE(dlg.Create());
  ASSERT_NE(dlg.Child<CNewCheckBox>(10), nullptr);
  EXPECT_EQ(dlg.Child<CNewCheckBox>(10)->GetChecked(), 1);
  // If the load had run before the box existed, the box would be unticked and this save would
  // overwrite the member with 0.
  EXPECT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.active, 1);  // OK writes back what was loaded
}

TEST(NewCheckBox, MissingCheckBitmapIsReportedOnceAfterPainting) {
  uikit_test::RecordingSink sink;
  const int saved = g_idbChecked;
  // Zero stands for "not set" and brings about the report.
  g_idbChecked = 0;
  CommandHost host;
  auto* a = host.Add(std::make_unique<CNewCheckBox>(), {0, 0, 100, 14});
  auto* b = host.Add(std::make_unique<CNewCheckBox>(), {0, 20, 100, 14});
  // Painting two boxes, one of them twice, shows that the report is made once for all of them and
  // not per box or per paint.
  for (CNewCheckBox* box : {a, b, a}) {
    plat::ui::ImageCanvas canvas(100, 14);
    box->OnDrawItem(canvas, InfoFor(*box));
    // Nothing may be reported while painting is under way; the message waits for the pending
    // events.
    EXPECT_TRUE(sink.messages.empty());
  }
  plat::ui::ProcessPendingEvents();
  EXPECT_EQ(sink.messages, std::vector<std::string>{"CNewCheckCtrl::DrawItem() - IDB_CHECKED not set"});
  g_idbChecked = saved;
}

// The picture keeps its proportions and is centred. 400 x 300 in 200 x 200 is halved to 200 x 150,
// leaving 25 pixels above and below; 100 x 400 becomes 50 x 200 with 75 at each side. 100 x 100
// already fits, keeps its size and gets 50 all round.
TEST(ImageControl, PicturesShrinkToFitAndAreNeverEnlarged) {
  struct Case {
    int w, h, pw, ph;
    plat::ui::Rect dest;
  } cases[] = {
      {200, 200, 400, 300, {0, 25, 200, 175}}, {200, 200, 100, 100, {50, 50, 150, 150}},
      {200, 200, 100, 400, {75, 0, 125, 200}}, {200, 200, 200, 200, {0, 0, 200, 200}},
      {200, 100, 300, 300, {50, 0, 150, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::FitPicture(c.w, c.h, c.pw, c.ph), c.dest) << c.pw << "x" << c.ph;
}

TEST(ImageControl, LoadsPicturesAndShowsOnlyTheBackgroundWithout) {
  const std::string path = (std::filesystem::temp_directory_path() / "uikit_picture.png").string();
  ASSERT_TRUE(plat::ui::Image(400, 300, 0x2080F0).SavePng(path));
  plat::ui::CustomWindow host;
  auto* pic = host.Add(std::make_unique<CImageControl>(), {0, 0, 200, 200});
  pic->SetBkColor(0xF0DCD2);
  // A failed load returns 0 and does not hinder the next one.
  EXPECT_EQ(pic->LoadPicture(path + ".fehlt"), 0);
  EXPECT_EQ(pic->LoadPicture(path), 1);
  plat::ui::ImageCanvas canvas(200, 200);
  pic->OnDrawItem(canvas, InfoFor(*pic));
  const plat::ui::Image shot = canvas.TakeImage();
  // The 400 x 300 picture covers rows 25 to 174 of the control, so row 30 shows it while rows 10
  // and 180 show the background.
  EXPECT_EQ(shot.PixelAt(100, 10), 0xF0DCD2u);
  EXPECT_EQ(shot.PixelAt(100, 30), 0x2080F0u);
  EXPECT_EQ(shot.PixelAt(100, 180), 0xF0DCD2u);
}

TEST(ImageLists, ItemDataKeepsImageAndValueIncludingNegativeValues) {
  plat::ui::CustomWindow host;
  auto* combo = host.Add(std::make_unique<CImageCombo>(), {0, 0, 150, 100});
  auto* list = host.Add(std::make_unique<CImageListBox>(), {0, 0, 150, 100});
  // Image and value share one item data number. The image keeps its low 8 bits, so 300 comes back
  // as 44, while the value keeps its sign. 0x7FFFFF is the largest signed 24-bit number.
  struct Case {
    int image, value;
  } cases[] = {{3, 1234}, {0, -1}, {255, -1234567}, {300, 0x7FFFFF}, {1, 0}};
  for (const Case& c : cases) {
    const int at = combo->AddItem("Eintrag", c.image, c.value);
    EXPECT_EQ(combo->GetItemValue(at), c.value) << c.value;
    EXPECT_EQ(ui::ImageOfItemData(combo->ItemData(at)), c.image & 0xFF) << c.value;
    // Each row goes in at the top and pushes the earlier ones down, so row 0 is the new one every
    // time.
    const int row = list->InsertItem(0, "Zeile", c.image, c.value);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(ui::ValueOfItemData(list->ItemData(0)), c.value);
  }
  // Equal texts are not merged; all five entries are kept.
  EXPECT_EQ(combo->Count(), 5);
}

TEST(ImageLists, SelectedItemsUseTheHighlightUnlessTheControlIsDisabled) {
  using plat::ui::SysColor;
  using plat::ui::SystemColor;
  // The third case matters most: a selected item in a disabled control is painted like an
  // unselected one.
  struct Case {
    bool selected, enabled;
    plat::ui::Color text_back;
  } cases[] = {
      {false, true, SystemColor(SysColor::kWindow)},
      {true, true, SystemColor(SysColor::kHighlight)},
      {true, false, SystemColor(SysColor::kWindow)},
  };
  for (const Case& c : cases) {
    // The canvas starts in a colour that no check expects, so an area left unpainted fails.
    plat::ui::ImageCanvas canvas(120, 18, 0x123456);
    DrawItemInfo info;
    info.item = 0;
    info.rect = {0, 0, 120, 18};
    info.selected = c.selected;
    // An empty image list leaves the picture area plain, so its background can be checked at x =
    // 5. That area keeps the window colour even when the item is selected.
    ui::DrawImageItem(canvas, plat::ui::ImageList(), info, "Eintrag", c.enabled, SystemColor(SysColor::kWindow));
    const plat::ui::Image shot = canvas.TakeImage();
    EXPECT_EQ(shot.PixelAt(5, 9), SystemColor(SysColor::kWindow));
    // Close to the upper right corner, clear of the text, so the pixel shows the pure text
    // background.
    EXPECT_EQ(shot.PixelAt(117, 1), c.text_back) << c.selected << c.enabled;
    // The text keeps its distance from the picture area: its first columns are background.
    for (int x = 18; x < 21; ++x)
      for (int y = 0; y < 18; ++y) ASSERT_EQ(shot.PixelAt(x, y), c.text_back) << x << "," << y;
  }
}

TEST(FlatButton, PressedButtonShowsTheShadowEdge) {
  plat::ui::CustomWindow host;
  auto* button = host.Add(std::make_unique<CNewButtonCtrl>(), {0, 0, 80, 24});
  button->SetText("&Los");
  button->SetBkColor(0xF0DCD2);
  // The pressed state arrives as the selected flag of the draw request. The outer edge stays black
  // either way; the column next to it changes from the button's own colour to the shadow.
  for (bool pressed : {false, true}) {
    plat::ui::ImageCanvas canvas(80, 24);
    DrawItemInfo info = InfoFor(*button);
    info.selected = pressed;
    button->OnDrawItem(canvas, info);
    const plat::ui::Image shot = canvas.TakeImage();
    EXPECT_EQ(shot.PixelAt(0, 0), 0x000000u);
    EXPECT_EQ(shot.PixelAt(1, 5), pressed ? plat::ui::SystemColor(plat::ui::SysColor::kButtonShadow) : 0xF0DCD2u);
    if (pressed) uikit_test::SaveScreen(shot, "flat_button_pressed.png");
  }
}

TEST(CaptionCtrl, HeadingFallsBackToSansSerifWhenArialBlackIsTooWide) {
  plat::ui::CustomWindow host;
  auto* caption = host.Add(std::make_unique<CCaptionCtrl>(), {0, 0, 120, 24});
  caption->heading = 1;
  // The short text fits the 120-pixel band in the wide face, the long one does not.
  struct Case {
    const char* text;
    const char* face;
  } cases[] = {{"Kunden", "Arial Black"}, {"Kunden und Lieferanten im Überblick", "Ms Sans Serif"}};
  for (const Case& c : cases) {
    caption->SetText(c.text);
    plat::ui::ImageCanvas canvas(120, 24);
    caption->OnDrawItem(canvas, InfoFor(*caption));
    // The canvas still holds the font selected last, which tells the face used for the heading.
    EXPECT_EQ(canvas.CurrentFont().face, c.face) << c.text;
  }
  // SetFormat returns the format it replaces: 0 at first, then the centring set by this call. The
  // second call also puts the format back to 0.
  EXPECT_EQ(caption->SetFormat(plat::ui::kTextCenter), 0u);
  EXPECT_EQ(caption->SetFormat(0), plat::ui::kTextCenter);
}

TEST(BgTabCtrl, SelectedTabReachesTwoPixelsFurtherAndNoTabsPaintNothing) {
  const plat::ui::Color saved = g_clrTabBk;
  // Differs from the white canvas, so each pixel tells whether the painter reached it.
  g_clrTabBk = 0xF0DCD2;
  plat::ui::TabControl tabs;
  CBgTabCtrl painter;
  {
    plat::ui::ImageCanvas canvas(200, 40, 0xFFFFFF);
    // Without tabs the canvas must stay as it was, white.
    painter.EraseTabs(canvas, tabs);
    EXPECT_EQ(canvas.TakeImage().PixelAt(100, 30), 0xFFFFFFu);
  }
  tabs.InsertTab(-1, "Allgemein");
  for (bool selected : {false, true}) {
    plat::ui::ImageCanvas canvas(200, 40, 0xFFFFFF);
    DrawItemInfo info;
    info.item = 0;
    // The tab ends at row 20, exclusive. When selected it also covers rows 20 and 21, so (2, 21)
    // is the last coloured pixel and (2, 22) stays white in both cases.
    info.rect = {0, 0, 80, 20};
    info.selected = selected;
    painter.DrawTab(canvas, tabs, info);
    const plat::ui::Image shot = canvas.TakeImage();
    EXPECT_EQ(shot.PixelAt(2, 19), 0xF0DCD2u);
    EXPECT_EQ(shot.PixelAt(2, 21), selected ? 0xF0DCD2u : 0xFFFFFFu);
    EXPECT_EQ(shot.PixelAt(2, 22), 0xFFFFFFu);
  }
  g_clrTabBk = saved;
}

}  // namespace
