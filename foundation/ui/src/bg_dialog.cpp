// Dialog and page bases: skin at initialisation, background painting.
#include "ui/bg_dialog.h"

#include "ui/skin.h"

namespace {

// Gives dialogs and property pages their skin at initialisation and paints their backgrounds from
// global colours and picture paths. OnInitDialog keeps the panel that ApplySkin returns, and
// OnEraseBackground passes it on to PaintBackground with the colour and the picture. The path is
// shared by all windows of a kind, while each window holds its own loaded image and frees it when
// destroyed.
ui::SkinOptions DialogSkin() {
  return {7900, true, true, g_clrDlgBk, g_clrDlgHeadBk, g_clrDlgHeadText, g_clrDlgButtonText, ui::kLibraryDialect};
}

ui::SkinOptions PageSkin() {
  return {7900, false, true, g_clrPageBk, g_clrPageHeadBk, g_clrPageHeadText, g_clrPageButtonText, ui::kLibraryDialect};
}

}  // namespace

CBgDlg::CBgDlg(int template_id, plat::ui::Window* parent, const plat::ui::Module& module)
    : plat::ui::Dialog(module, template_id, parent) {}

// The skin makes the own controls before the platform's initialisation loads
// the data, so that the exchange (DDX_NewCheck) finds them.
bool CBgDlg::OnInitDialog() {
  panel_ = ui::ApplySkin(*this, DialogSkin());
  plat::ui::Dialog::OnInitDialog();
  return true;
}

void CBgDlg::SetBackgroundPicture(const std::string& path) {
  g_strDlgPicture = path;
  // Without freeing, the picture holder would go on returning the old image, because it loads only
  // while empty.
  picture_.Free();
  Invalidate();
  UpdateNow();
}

bool CBgDlg::OnEraseBackground(plat::ui::Canvas& canvas) {
  ui::PaintBackground(canvas, ClientRect(), {g_clrDlgBk, picture_.Get(g_strDlgPicture), panel_, g_clrDlgBk});
  return true;
}

void CBgDlg::OnDestroy() {
  picture_.Free();
  plat::ui::Dialog::OnDestroy();
}

CBgPropertyPage::CBgPropertyPage(int template_id, const plat::ui::Module& module)
    : plat::ui::PropertyPage(module, template_id) {}

bool CBgPropertyPage::OnInitDialog() {
  // The skin comes before the base initialisation here for the same reason as in the dialog.
  panel_ = ui::ApplySkin(*this, PageSkin());
  plat::ui::PropertyPage::OnInitDialog();
  return true;
}

bool CBgPropertyPage::OnEraseBackground(plat::ui::Canvas& canvas) {
  ui::PaintBackground(canvas, ClientRect(), {g_clrPageBk, picture_.Get(g_strPagePicture), panel_, g_clrPageBk});
  return true;
}

void CBgPropertyPage::OnDestroy() {
  picture_.Free();
  plat::ui::PropertyPage::OnDestroy();
}
