// The skin of dialogs and pages: which tagged child becomes which control, the
// panel placeholder, the theme colours handed to the controls, and a skinned
// dialog rendered to a picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/app.h"
#include "platform/ui/snapshot.h"
#include "ui/bg_dialog.h"
#include "ui/field_ctrl.h"
#include "ui/flat_button.h"
#include "ui/html_text_ctrl.h"
#include "ui/label_ctrl.h"
#include "ui/new_check_box.h"
#include "ui/skin.h"
#include "uikit_test_env.h"

namespace {

using plat::ui::ControlKind;

// Built at the first call and then shared by the tests. The order of the controls matters: the two
// frames with id 7900 differ in size so that a test can tell which one gives the panel, and the
// two children with id -1 are expected in this order.
const plat::ui::Module& SkinModule() {
  static const plat::ui::Module m = [] {
    plat::ui::Module mod("uikit");
    plat::ui::DialogTemplate t{100, "Haut", 260, 200, "MS Sans Serif", 8, 0, {}};
    auto add = [&t](ControlKind k, int id, std::string caption, int x, int y, int cx, int cy) {
      t.controls.push_back({k, id, std::move(caption), x, y, cx, cy, 0, 0, 0});
    };
    add(ControlKind::kOwnerDrawButton, 1001, "<HTML>Hallo <strong>Welt</strong>", 5, 5, 120, 30);
    add(ControlKind::kOwnerDrawButton, 1002, "<html>", 130, 5, 120, 30);
    add(ControlKind::kOwnerDrawButton, 1003, "<text>Name:", 5, 40, 60, 10);
    add(ControlKind::kOwnerDrawButton, 1004, "<Check>Aktiv", 70, 40, 60, 10);
    add(ControlKind::kOwnerDrawButton, 1005, "<head>Kopf", 5, 55, 120, 12);
    add(ControlKind::kOwnerDrawButton, 1006, "<field>Kundendaten\nNummer:\nFirma:", 5, 70, 120, 60);
    add(ControlKind::kOwnerDrawButton, 1007, "<button>Los", 130, 40, 50, 14);
    add(ControlKind::kPushButton, 1008, "<text>Knopf", 130, 60, 50, 14);
    add(ControlKind::kRadioButton, 1009, "<text>Radio", 130, 80, 50, 10);
    add(ControlKind::kAutoCheckBox, 1010, "<text>Auto", 130, 95, 50, 10);
    add(ControlKind::kStaticText, 1011, "<text>Statisch", 130, 110, 50, 10);
    add(ControlKind::kOwnerDrawButton, 1012, "Ohne Marke", 130, 125, 50, 14);
    add(ControlKind::kOwnerDrawButton, -1, "<text>Erste", 5, 135, 50, 10);
    add(ControlKind::kOwnerDrawButton, -1, "<text>Zweite", 60, 135, 50, 10);
    add(ControlKind::kStaticFrame, 7900, "", 0, 0, 20, 20);
    add(ControlKind::kStaticFrame, 7900, "", 2, 150, 256, 45);
    mod.AddDialog(t);
    return mod;
  }();
  return m;
}

// The control's class as a word, so that tables can hold it and a failure prints it. "plain" means
// that none of the skin's classes matched, which is how an untouched child shows.
std::string KindOf(plat::ui::Window* w) {
  if (!w) return "missing";
  if (dynamic_cast<CHtmlTextCtrl*>(w)) return "html";
  if (dynamic_cast<CLabelCtrl*>(w)) return "label";
  if (dynamic_cast<CNewCheckBox*>(w)) return "check";
  if (dynamic_cast<CFieldCtrl*>(w)) return "field";
  if (dynamic_cast<CNewButtonCtrl*>(w)) return "button";
  return "plain";
}

TEST(SkinTags, CaptionsAreClassifiedInTableOrderWithoutRegardToCase) {
  using ui::SkinTag;
  // With all_tags off <head> is not recognised, but <text> still is. The tag must be complete and
  // stand at the very start, so "<butto" and a leading blank give kNone.
  struct Case {
    const char* caption;
    bool all_tags;
    SkinTag tag;
    const char* rest;
  } cases[] = {
      {"<html>Text", true, SkinTag::kHtml, "Text"},  {"<HtMl>", true, SkinTag::kHtml, ""},
      {"<TEXT>Name", true, SkinTag::kText, "Name"},  {"<check>x", true, SkinTag::kCheck, "x"},
      {"<head>K", true, SkinTag::kHead, "K"},        {"<field>T\nA:", true, SkinTag::kField, "T\nA:"},
      {"<button>Los", true, SkinTag::kButton, "Los"}, {"<butto", true, SkinTag::kNone, ""},
      {" <text>", true, SkinTag::kNone, ""},         {"<head>K", false, SkinTag::kNone, ""},
      {"<text>t", false, SkinTag::kText, "t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::TagOfCaption(c.caption, c.all_tags), c.tag) << c.caption;
    if (c.tag != SkinTag::kNone) {
      EXPECT_EQ(ui::CutTag(c.caption, c.tag), c.rest) << c.caption;
    }
  }
}

struct Made {
  int id;
  const char* dialog_kind;
  const char* page_kind;
  const char* text;  // the caption the control carries afterwards
};
// Owner-drawn buttons change by their tag, and the automatic check box with <text> turns into a
// label. Without a tag, as 1012, the child stays as it was. Children that fare differently in
// dialog and page are checked apart from this table.
constexpr Made kMade[] = {
    {1001, "html", "html", "Hallo <strong>Welt</strong>"},
    {1002, "html", "html", ""},
    {1003, "label", "label", "Name:"},
    {1004, "check", "check", "Aktiv"},
    {1005, "label", "label", "Kopf"},
    {1006, "field", "field", "Kundendaten\nNummer:\nFirma:"},
    {1007, "button", "button", "Los"},
    {1010, "label", "label", "Auto"},
    {1012, "plain", "plain", "Ohne Marke"},
};

TEST(Skin, DialogAndPageReplaceTaggedChildrenByOwnControls) {
  // Create runs the skin through OnInitDialog, so the children are already replaced when it
  // returns.
  CBgDlg dlg(100, nullptr, SkinModule());
  ASSERT_TRUE(dlg.Create());
  CBgPropertyPage page(100, SkinModule());
  ASSERT_TRUE(page.Create());
  for (const Made& m : kMade) {
    EXPECT_EQ(KindOf(dlg.FindChild(m.id)), m.dialog_kind) << m.id;
    EXPECT_EQ(KindOf(page.FindChild(m.id)), m.page_kind) << m.id;
    EXPECT_EQ(dlg.FindChild(m.id)->Text(), m.text) << m.id;
  }
  // Push and radio buttons and statics keep their captions in a dialog; a page replaces them too.
  for (int id : {1008, 1009, 1011}) {
    EXPECT_EQ(KindOf(dlg.FindChild(id)), "plain") << id;
    EXPECT_NE(dlg.FindChild(id)->Text().find("<text>"), std::string::npos) << id;
    EXPECT_EQ(KindOf(page.FindChild(id)), "label") << id;
  }
  EXPECT_TRUE(dlg.FindChild(1001)->Style() & plat::ui::kStyleVScroll);
  // The caption has three lines, but the first is the heading, which leaves two rows.
  EXPECT_EQ(dlg.Child<CFieldCtrl>(1006)->Block().RowCount(), 2);
  // Two children with the id -1 are each replaced once.
  std::vector<std::string> labels;
  // An id cannot tell these two children apart, so the child list itself is searched. Exactly two
  // entries in template order show that neither was skipped or doubled.
  for (plat::ui::Window* c : dlg.Children())
    if (c->Id() == -1) labels.push_back(KindOf(c) + ":" + c->Text());
  EXPECT_EQ(labels, (std::vector<std::string>{"label:Erste", "label:Zweite"}));
}

TEST(Skin, ControlsTakeTheColoursOfDialogOrPage) {
  // The theme colours are globals shared by the whole test program, so they are kept here and put
  // back at the end in the same order.
  const plat::ui::Color saved[] = {g_clrDlgBk, g_clrPageBk, g_clrDlgHeadBk, g_clrPageHeadText};
  // Set before Create, since the skin hands the colours out while the window is initialised. All
  // four differ, so a control that took the page's colour for the dialog's would show.
  g_clrDlgBk = 0xF0DCD2;
  g_clrPageBk = 0x123456;
  g_clrDlgHeadBk = 0x524841;
  g_clrPageHeadText = 0x00FF00;
  CBgDlg dlg(100, nullptr, SkinModule());
  ASSERT_TRUE(dlg.Create());
  CBgPropertyPage page(100, SkinModule());
  ASSERT_TRUE(page.Create());
  EXPECT_EQ(dlg.Child<CLabelCtrl>(1003)->BkColor(), 0xF0DCD2u);
  EXPECT_EQ(dlg.Child<CLabelCtrl>(1003)->TextColor(), 0x000000u);
  EXPECT_EQ(dlg.Child<CLabelCtrl>(1005)->BkColor(), 0x524841u);
  EXPECT_EQ(dlg.Child<CHtmlTextCtrl>(1001)->BkColor(), 0xF0DCD2u);
  EXPECT_EQ(page.Child<CLabelCtrl>(1003)->BkColor(), 0x123456u);
  EXPECT_EQ(page.Child<CLabelCtrl>(1005)->TextColor(), 0x00FF00u);
  g_clrDlgBk = saved[0];
  g_clrPageBk = saved[1];
  g_clrDlgHeadBk = saved[2];
  g_clrPageHeadText = saved[3];
}

TEST(Skin, TheLastPlaceholderBecomesThePanel) {
  CBgDlg dlg(100, nullptr, SkinModule());
  ASSERT_TRUE(dlg.Create());
  // The template is in dialog units and PanelRect in pixels, hence MapDialogRect. The numbers are
  // those of the second 7900 frame; both frames end up hidden.
  EXPECT_EQ(dlg.PanelRect(), dlg.MapDialogRect(2, 150, 256, 45));
  for (plat::ui::Window* c : dlg.Children())
    if (c->Id() == 7900) {
      EXPECT_FALSE(c->IsVisible());
    }
}

TEST(Skin, DialogWithoutPlaceholderHasNoPanel) {
  plat::ui::Module mod("ohne");
  mod.AddDialog({200, "Ohne", 100, 50, "MS Sans Serif", 8, 0, {{ControlKind::kOwnerDrawButton, 5, "<text>x", 5, 5, 40, 10, 0, 0, 0}}});
  CBgDlg dlg(200, nullptr, mod);
  ASSERT_TRUE(dlg.Create());
  EXPECT_TRUE(dlg.PanelRect().IsEmpty());
}

const plat::ui::Module& PictureModule() {
  static const plat::ui::Module m = [] {
    plat::ui::Module mod("bild");
    mod.AddDialog({300, "Bild", 200, 150, "MS Sans Serif", 8, 0,
                   {{ControlKind::kOwnerDrawButton, 5, "<head>Kopf", 5, 5, 190, 12, 0, 0, 0},
                    {ControlKind::kStaticFrame, 7900, "", 10, 110, 80, 30, 0, 0, 0}}});
    return mod;
  }();
  return m;
}

TEST(Skin, DialogPictureAndPanelArePainted) {
  const std::string picture = (std::filesystem::temp_directory_path() / "uikit_bg.png").string();
  ASSERT_TRUE(plat::ui::Image(60, 40, 0x3060C0).SavePng(picture));
  // SetBackgroundPicture changes the theme's global path for later dialogs too, so the old one
  // must come back at the end.
  const std::string saved_picture = g_strDlgPicture;
  const plat::ui::Color saved_bk = g_clrDlgBk;
  g_clrDlgBk = 0xF0DCD2;
  CBgDlg dlg(300, nullptr, PictureModule());
  ASSERT_TRUE(dlg.Create());
  dlg.SetBackgroundPicture(picture);
  EXPECT_EQ(g_strDlgPicture, picture);
  plat::ui::ProcessPendingEvents();
  const plat::ui::Image shot = plat::ui::Snapshot(dlg);
  uikit_test::SaveScreen(shot, "dialog_picture.png");
  const int w = dlg.ClientRect().Width();
  // The picture's 40 rows begin at (h - 40) / 2. With h = 240 that is row 100: row 101 lies inside
  // and has the picture's colour, row 98 lies above and has the dialog's.
  const int h = dlg.ClientRect().Height();
  // Smaller than the dialog: drawn at its own size in the middle.
  EXPECT_EQ(shot.PixelAt(w / 2, (h - 40) / 2 + 1), 0x3060C0u);
  EXPECT_EQ(shot.PixelAt(w / 2, (h - 40) / 2 - 2), 0xF0DCD2u);
  const plat::ui::Rect panel = dlg.PanelRect();
  // The panel's left edge is its black frame; five pixels further in, the area has the dialog's
  // colour.
  EXPECT_EQ(shot.PixelAt(panel.left, panel.top + 5), 0x000000u);
  EXPECT_EQ(shot.PixelAt(panel.left + 5, panel.top + 5), 0xF0DCD2u);
  g_strDlgPicture = saved_picture;
  g_clrDlgBk = saved_bk;
}

TEST(Skin, SkinnedDialogRendersToPng) {
  CBgDlg dlg(100, nullptr, SkinModule());
  ASSERT_TRUE(dlg.Create());
  // The two calls name their rows differently, once in lower case without the colon and once as in
  // the caption.
  dlg.Child<CFieldCtrl>(1006)->SetValue("nummer", "10042");
  dlg.Child<CFieldCtrl>(1006)->SetValue("Firma:", "Beispiel GmbH");
  std::string tall;
  // A line of the dialog's font takes about 8 dialog units, so twelve lines cannot fit into a
  // control 30 units high and there must be something to scroll.
  for (int i = 1; i <= 12; ++i) tall += "Zeile " + std::to_string(i) + "<br>";
  dlg.FindChild(1002)->SetText(tall);
  plat::ui::ProcessPendingEvents();
  uikit_test::SaveScreen(plat::ui::Snapshot(dlg), "skinned_dialog.png");
  // The scroll range is read after the snapshot and the pending events, not right after SetText.
  plat::ui::ProcessPendingEvents();
  EXPECT_GT(dlg.Child<CHtmlTextCtrl>(1002)->Scroll().Max(), 0);
}

}  // namespace
