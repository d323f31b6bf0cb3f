// Every owner-drawn control kind of the UI kit in one skinned dialog, rendered
// to a picture: labels, headings, check boxes, flat button, caption bands, the
// image combo's closed field, image list, check list with images and themed tabs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/ui/app.h"
#include "platform/ui/snapshot.h"
#include "ui/bg_dialog.h"
#include "ui/bg_sheet.h"
#include "ui/caption_ctrl.h"
#include "ui/image_lists.h"
#include "ui/new_check_box.h"
#include "ui/skin.h"
#include "uikit_test_env.h"

namespace {

using plat::ui::ControlKind;
using plat::ui::Rect;

// Builds a resource module in memory, with bitmaps drawn in code and one dialog template, and
// shows the own controls together in that dialog. The strip functions produce PNG bytes,
// OwnDrawnModule packs them with the template, and OwnDrawnDlg turns the template's items into the
// special controls and fills them. The test makes the module the program's resource module before
// it creates the dialog, then saves a snapshot and looks for item colours in it. The bitmap
// numbers here tie the module's entries to the load calls in the dialog.
constexpr int kCheckBitmap = 300, kItemBitmap = 301;
// One colour per item image, in image order, so a pixel found in the snapshot tells which image
// was drawn.
constexpr plat::ui::Color kItemColours[] = {0x0000C0, 0x00A000, 0xC00000};

// The PNG bytes of a picture drawn in code.
std::vector<unsigned char> PngOf(plat::ui::Image image, const std::string& name) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  EXPECT_TRUE(image.SavePng(path));
  // Binary mode matters: a translation of line ends would damage the PNG data.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two 13-pixel check images (empty, ticked) on the mask 0xFF00FF.
std::vector<unsigned char> CheckStrip() {
  plat::ui::ImageCanvas c(26, 13, 0xFF00FF);
  for (int i = 0; i < 2; ++i) {
    c.SetPen({0x000000, 1, false});
    c.SetBrush({0xFFFFFF, false});
    c.Rectangle({i * 13, 0, i * 13 + 13, 13});
  }
  c.SetPen({0x000000, 2, false});
  // The tick lies at x 16 to 24, inside the second cell (13 to 26), so the first image stays an
  // empty box.
  c.MoveTo(16, 6);
  c.LineTo(19, 10);
  c.LineTo(24, 3);
  return PngOf(c.TakeImage(), "uikit_checks.png");
}

// Three 16-pixel item images (coloured squares) on the mask 0x800080.
std::vector<unsigned char> ItemStrip() {
  plat::ui::ImageCanvas c(48, 16, 0x800080);
  // Each square leaves a 2-pixel border of mask colour in its cell: image 1 fills x 18 to 30 of
  // the cell 16 to 32.
  for (int i = 0; i < 3; ++i) c.FillRect({i * 16 + 2, 2, i * 16 + 14, 14}, kItemColours[i]);
  return PngOf(c.TakeImage(), "uikit_items.png");
}

// Built once, on the first call, and kept until the program ends, so the reference and pointers to
// it stay valid after a test. The strips are declared first because the module's initialiser reads
// them.
const plat::ui::Module& OwnDrawnModule() {
  static const std::vector<unsigned char> checks = CheckStrip(), items = ItemStrip();
  static const plat::ui::Module m = [] {
    plat::ui::Module mod("eigene");
    mod.AddBitmap(kCheckBitmap, checks);
    mod.AddBitmap(kItemBitmap, items);
    // Items 10 to 14 name their kind in a text prefix. Items 15 and 16 have none; OnInitDialog
    // makes them caption controls.
    mod.AddDialog({1, "Eigene Steuerelemente", 280, 200, "MS Sans Serif", 8, 0,
                   {{ControlKind::kOwnerDrawButton, 10, "<head><b> Übersicht", 5, 5, 270, 12, 0, 0, 0},
                    {ControlKind::kOwnerDrawButton, 11, "<text>Beschriftung:", 5, 22, 60, 10, 0, 0, 0},
                    {ControlKind::kOwnerDrawButton, 12, "<check>Angehakt", 70, 22, 60, 10, 0, 0, 0},
                    {ControlKind::kOwnerDrawButton, 13, "<check>Leer", 135, 22, 60, 10, 0, 0, 0},
                    {ControlKind::kOwnerDrawButton, 14, "<button>Flach", 205, 20, 70, 14, 0, 0, 0},
                    {ControlKind::kOwnerDrawButton, 15, "Kunden", 5, 40, 130, 14, 0, 0, 0},
                    {ControlKind::kOwnerDrawButton, 16, "Übersicht", 145, 40, 130, 16, 0, 0, 0},
                    {ControlKind::kComboBox, 17, "", 5, 62, 130, 60, plat::ui::kComboDropDownList, 0, 0},
                    {ControlKind::kListBox, 18, "", 5, 82, 130, 50, 0, 0, 0},
                    {ControlKind::kCheckListBox, 19, "", 145, 62, 130, 70, 0, 0, 0},
                    {ControlKind::kTabControl, 20, "", 5, 140, 200, 14, 0, 0, 0},
                    {ControlKind::kStaticFrame, 7900, "", 2, 2, 276, 196, 0, 0, 0}}});
    return mod;
  }();
  return m;
}

class OwnDrawnDlg : public CBgDlg {
 public:
  OwnDrawnDlg() : CBgDlg(1, nullptr, OwnDrawnModule()) {}
  int ticked = 1, empty = 0;
  // Both pointers are null until OnInitDialog has run. They point to controls of the dialog and
  // must not be used after it is gone.
  CImageCombo* combo = nullptr;
  CCheckImageListBox* checks = nullptr;
  // As a member of the derived class it is destroyed before the CBgDlg part of the dialog, so the
  // test releases it from the tabs beforehand.
  CBgTabCtrl tab_painter;

 protected:
  bool OnInitDialog() override {
    CBgDlg::OnInitDialog();
    auto* caption = ui::SubclassDlgItem(*this, 15, std::make_unique<CCaptionCtrl>());
    caption->icons = ui::LoadItemImages(kItemBitmap);
    caption->icon = 1;
    auto* heading = ui::SubclassDlgItem(*this, 16, std::make_unique<CCaptionCtrl>());
    heading->heading = 1;
    combo = ui::SubclassDlgItem(*this, 17, std::make_unique<CImageCombo>());
    combo->LoadImages(kItemBitmap, 24);
    for (int i = 0; i < 3; ++i) combo->AddItem(i == 0 ? "Rechnung" : i == 1 ? "Gutschrift" : "Mahnung", i, 100 + i);
    // Item 0 carries image 0, which is why the test looks for the first item colour in the closed
    // field.
    combo->SetSelection(0);
    auto* list = ui::SubclassDlgItem(*this, 18, std::make_unique<CImageListBox>());
    list->SetImages(kItemBitmap);
    for (int i = 0; i < 3; ++i) list->InsertItem(i, i == 0 ? "Bank" : i == 1 ? "Kasse" : "Scheck", i, i);
    list->SetSelection(1);
    checks = ui::SubclassDlgItem(*this, 19, std::make_unique<CCheckImageListBox>());
    checks->LoadImages(kItemBitmap);
    for (int i = 0; i < 3; ++i) checks->SetItemData(checks->AddItem(i == 0 ? "Kunden" : i == 1 ? "Artikel" : "Belege"), i);
    // One ticked, one empty and one disabled item put the three looks into the picture.
    checks->SetCheckState(0, plat::ui::kChecked);
    checks->EnableItem(2, false);
    auto* tabs = Child<plat::ui::TabControl>(20);
    for (const char* t : {"Allgemein", "Druck", "Bank"}) tabs->InsertTab(-1, t);
    tab_painter.Subclass(*tabs);
    return true;
  }
  // Runs in both directions: loading sets box 12 to ticked and box 13 to empty, saving reads the
  // boxes back into the members.
  void DoDataExchange(plat::ui::DataExchange& dx) override {
    DDX_NewCheck(dx, 12, ticked);
    DDX_NewCheck(dx, 13, empty);
  }
};

TEST(OwnDrawnControls, EveryKindRendersToPng) {
  const plat::ui::Module* saved_module = &ui::ResourceModule();
  const int saved_check = g_idbChecked;
  // Has to come before Create: the image loads in OnInitDialog pass just a bitmap number and no
  // module.
  ui::SetResourceModule(&OwnDrawnModule());
  g_idbChecked = kCheckBitmap;
  {
    // The inner block ends the dialog before the check bitmap and the resource module are set
    // back.
    OwnDrawnDlg dlg;
    ASSERT_TRUE(dlg.Create());
    plat::ui::ProcessPendingEvents();
    const plat::ui::Image shot = plat::ui::Snapshot(dlg);
    uikit_test::SaveScreen(shot, "own_controls.png");
    // The closed field of the image combo shows the selected item's picture.
    const Rect field = dlg.combo->Geometry();
    bool picture = false;
    // Scans a stretch of the middle row instead of one fixed pixel, so a changed border or indent
    // does not break the test.
    for (int x = field.left; x < field.left + 30; ++x)
      picture = picture || shot.PixelAt(x, (field.top + field.bottom) / 2) == kItemColours[0];
    EXPECT_TRUE(picture);
    // The template's height of 60 units has to hold the drop-down list too; the closed field must
    // be much lower.
    EXPECT_LT(field.Height(), 30);
    // The check list draws its items with their pictures behind the check boxes.
    const Rect checks = dlg.checks->Geometry();
    bool item_picture = false;
    // The stretch is wider than for the combo because the check box comes before the picture. Ten
    // pixels down is still in the first row, which is 18 high.
    for (int x = checks.left; x < checks.left + 50; ++x)
      item_picture = item_picture || shot.PixelAt(x, checks.top + 10) == kItemColours[0];
    EXPECT_TRUE(item_picture);
    // Two pixels more than the 16-pixel item images.
    EXPECT_EQ(dlg.checks->ItemHeight(), 18);
    dlg.tab_painter.Release();
  }
  g_idbChecked = saved_check;
  ui::SetResourceModule(saved_module);
}

}  // namespace
