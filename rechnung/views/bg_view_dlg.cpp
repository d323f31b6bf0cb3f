// The view skin and the view background.
#include "views/bg_view_dlg.h"

#include "ui/flat_button.h"
#include "ui/skin.h"
#include "views/view_theme.h"

namespace {

constexpr int kPanelId = 7900;

ui::SkinOptions ViewSkin() {
  return {kPanelId, true, true, g_clrViewPanel, g_clrViewHeadBk, g_clrViewHeadText, g_clrViewButtonText,
          ui::kLibraryDialect};
}

}  // namespace

bool CBgViewDlg::OnInitDialog() {
  CScaleDlg::OnInitDialog();
  ui::ApplySkin(*this, ViewSkin());
  for (plat::ui::Window* c : Children()) {
    auto* b = dynamic_cast<CNewButtonCtrl*>(c);
    if (!b) continue;
    b->SetBkColor(g_clrViewButtonFace);
    b->SetTextColor(g_clrViewButtonText);
    b->SetDisabledTextColor(g_clrViewButtonTextDisabled);
  }
  return true;
}

namespace views {

plat::ui::Image ComposeViewBackground(const plat::ui::Rect& client, const plat::ui::Image* picture,
                                      const plat::ui::Rect& panel) {
  const int w = client.Width();
  const int h = client.Height();
  plat::ui::ImageCanvas off(w, h, g_clrViewBk);
  off.SetPen({g_clrViewPanel, 1, false});
  off.SetBrush({g_clrViewBk, false});
  off.Rectangle({0, 0, w, h});
  if (picture && picture->Width() > 0 && picture->Height() > 0) {
    const ui::PicturePlacement p = ui::PlaceBackgroundPicture(w, h, picture->Width(), picture->Height());
    if (p.stretched) off.StretchImage(*picture, p.dest);
    else off.DrawImage(*picture, p.dest.left, p.dest.top);
  }
  if (!panel.IsEmpty()) {
    off.SetPen({0x000000, 1, false});
    off.SetBrush({g_clrViewPanel, false});
    off.Rectangle(panel);
  }
  return off.TakeImage();
}

}  // namespace views

// The panel and its colour are read at every paint, so a later view's panel
// colour shows too; the composed picture is kept while neither changes.
bool CBgViewDlg::OnEraseBackground(plat::ui::Canvas& canvas) {
  BackgroundKey key{ClientRect(), {}, g_clrViewBk, g_clrViewPanel};
  if (key.client.Width() <= 0 || key.client.Height() <= 0) return true;
  if (plat::ui::Window* p = FindChild(kPanelId)) key.panel = p->Geometry();
  if (background_.IsNull() || !(key == background_key_)) {
    background_ = views::ComposeViewBackground(key.client, picture_.Get(g_strViewPicture), key.panel);
    background_key_ = key;
  }
  canvas.DrawImage(background_, 0, 0);
  return true;
}

void CBgViewDlg::OnDestroy() {
  picture_.Free();
  background_.Clear();
  CScaleDlg::OnDestroy();
}
