// The message-box library's dialog base: its own colour and picture, white
// off-screen background, panel in the dialog's colour.
#include "ui/message_bg_dialog.h"

#include "ui/skin.h"

CMessageBgDlg::CMessageBgDlg(const plat::ui::Module& module, int template_id, plat::ui::Window* parent)
    : plat::ui::Dialog(module, template_id, parent) {}

void CMessageBgDlg::SetPicture(const std::string& path) {
  picture_path_ = path;
  picture_.Free();
}

// Skin first, then the platform's initialisation with the data exchange.
bool CMessageBgDlg::OnInitDialog() {
  ui::SkinOptions skin;
  skin.panel_id = kPanelId;
  skin.all_tags = false;
  skin.back = back_;
  skin.html_dialect = ui::kMessageBoxDialect;
  panel_ = ui::ApplySkin(*this, skin);
  plat::ui::Dialog::OnInitDialog();
  return true;
}

bool CMessageBgDlg::OnEraseBackground(plat::ui::Canvas& canvas) {
  ui::PaintBackground(canvas, ClientRect(), {0xFFFFFF, picture_.Get(picture_path_), panel_, back_});
  return true;
}

void CMessageBgDlg::OnDestroy() {
  picture_.Free();
  plat::ui::Dialog::OnDestroy();
}
