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

void PaintViewBackground(plat::ui::Canvas& canvas, const plat::ui::Rect& client, const plat::ui::Image* picture,
                         const plat::ui::Rect& panel) {
  const int w = client.Width();
  const int h = client.Height();
  const bool drawn = picture && picture->Width() > 0 && picture->Height() > 0;
  const ui::PicturePlacement p =
      drawn ? ui::PlaceBackgroundPicture(w, h, picture->Width(), picture->Height()) : ui::PicturePlacement{};
  canvas.Save();
  // An opaque picture stretched over the whole area hides colour and outline.
  if (!p.stretched || !picture->IsOpaque()) {
    canvas.SetPen({g_clrViewPanel, 1, false});
    canvas.SetBrush({g_clrViewBk, false});
    canvas.Rectangle({0, 0, w, h});
  }
  if (p.stretched) canvas.StretchImage(*picture, p.dest);
  else if (drawn) canvas.DrawImage(*picture, p.dest.left, p.dest.top);
  if (!panel.IsEmpty()) {
    canvas.SetPen({0x000000, 1, false});
    canvas.SetBrush({g_clrViewPanel, false});
    canvas.Rectangle(panel);
  }
  canvas.Restore();
}

}  // namespace views

// The panel and its colour are read at every paint, so a later view's panel
// colour shows too. The picture is drawn straight into the window, scaled as
// it is drawn and only where the paint needs it, with no full-window copy.
bool CBgViewDlg::OnEraseBackground(plat::ui::Canvas& canvas) {
  const plat::ui::Rect client = ClientRect();
  if (client.Width() <= 0 || client.Height() <= 0) return true;
  plat::ui::Rect panel{};
  if (plat::ui::Window* p = FindChild(kPanelId)) panel = p->Geometry();
  views::PaintViewBackground(canvas, client, picture_.Get(g_strViewPicture), panel);
  return true;
}

void CBgViewDlg::OnDestroy() {
  picture_.Free();
  CScaleDlg::OnDestroy();
}
