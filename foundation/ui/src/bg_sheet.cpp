// Sheet base and its tab painting.
#include "ui/bg_sheet.h"

// Paints the background of property sheets and takes over the drawing of their tabs. The sheet
// registers its CBgTabCtrl as painter once the base initialisation has run, and takes it off again
// on destruction. From then on EraseTabs and DrawTab colour the tab control with g_clrTabBk, which
// the sheet sets from its own background colour.
void CBgTabCtrl::Subclass(plat::ui::TabControl& tabs) {
  tabs_ = &tabs;
  tabs.AddStyle(plat::ui::kTabOwnerDraw);
  plat::ui::SetTabPainter(tabs, this);
}

void CBgTabCtrl::Release() {
  if (tabs_) plat::ui::SetTabPainter(*tabs_, nullptr);
  tabs_ = nullptr;
}

void CBgTabCtrl::EraseTabs(plat::ui::Canvas& canvas, plat::ui::TabControl& tabs) {
  if (tabs.Count() < 1) return;
  plat::ui::Rect below = tabs.ClientRect();
  // Only the area under the first tab's lower edge is filled here; the tabs themselves are filled
  // by DrawTab.
  below.top = tabs.TabRect(0).bottom;
  if (below.IsEmpty()) return;
  canvas.Save();
  canvas.SetPen({g_clrTabBk, 1, false});
  canvas.SetBrush({g_clrTabBk, false});
  canvas.Rectangle(below);
  canvas.Restore();
}

void CBgTabCtrl::DrawTab(plat::ui::Canvas& canvas, plat::ui::TabControl& tabs, const plat::ui::DrawItemInfo& info) {
  plat::ui::Rect fill = info.rect;
  // The selected tab reaches two pixels further down than its own rectangle.
  if (info.selected) fill.bottom += 2;
  canvas.FillRect(fill, g_clrTabBk);
  std::string text = tabs.TabText(info.item);
  if (text.size() > 199) text.resize(199);
  plat::ui::Rect r = info.rect;
  canvas.SetTransparent(true);
  canvas.DrawText(text, r, plat::ui::kTextCenter | plat::ui::kTextVCenter | plat::ui::kTextSingleLine);
}

CBgPropertySheet::CBgPropertySheet(int caption_id, plat::ui::Window* parent, int start_page, const plat::ui::Module& module)
    : plat::ui::PropertySheet(module.LoadString(caption_id), parent, start_page) {}

CBgPropertySheet::~CBgPropertySheet() = default;

bool CBgPropertySheet::OnInitDialog() {
  const bool result = plat::ui::PropertySheet::OnInitDialog();
  g_clrTabBk = g_clrSheetBk;
  if (plat::ui::TabControl* tabs = Tabs()) tab_ctrl_.Subclass(*tabs);
  return result;
}

bool CBgPropertySheet::OnEraseBackground(plat::ui::Canvas& canvas) {
  // The empty panel makes PaintBackground stop after the picture.
  ui::PaintBackground(canvas, ClientRect(), {g_clrSheetBk, picture_.Get(g_strSheetPicture), {}, g_clrSheetBk});
  return true;
}

void CBgPropertySheet::OnDestroy() {
  picture_.Free();
  // The painter goes before the base teardown, while the tab control is still there to be told.
  tab_ctrl_.Release();
  plat::ui::PropertySheet::OnDestroy();
}
