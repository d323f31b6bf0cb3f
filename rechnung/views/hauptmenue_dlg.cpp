// The start screen: icon list, logo and the click that sends a module command.
#include "views/hauptmenue_dlg.h"

#include <filesystem>

#include "data/settings_cache.h"
#include "data/settings_rechnung.h"
#include "platform/ui/list_view.h"
#include "res/rechnung_module.h"
#include "ui/image_control.h"
#include "ui/skin.h"
#include "views/bitmap_ctrl.h"
#include "views/command_window.h"
#include "views/start_screen_icons.h"
#include "views/view_theme.h"

namespace {

constexpr plat::ui::Color kLogoBack = 0xFFF3EA;
constexpr plat::ui::Color kIconMask = 0x800080;
constexpr int kIconWidth = 64;

}  // namespace

CHauptmenueDlg::CHauptmenueDlg(plat::ui::Window& frame) : CBgViewDlg(IDD_HAUPTMENUE, 128, 128, frame) {
  g_clrViewPanel = 0xF7DFD6;
}

bool CHauptmenueDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  icons_ = Child<plat::ui::ListView>(IDC_HAUPTMENUE_ICONS);
  if (icons_) {
    icons_->SetLargeImages(
        plat::ui::ImageList(RechnungModule().LoadBitmap(IDB_HAUPTMENUE_ICONS), kIconWidth, kIconMask));
    icons_->SetIconMode(true);
  }
  TakeOverLogo();
  FillIcons();
  return true;
}

// A logo file named in the settings that is missing falls back to the built-in logo.
void CHauptmenueDlg::TakeOverLogo() {
  const std::string path = CRechnungSettings().Get(settings::kScreenlogo);
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
    file_logo_ = ui::SubclassDlgItem(*this, IDC_HAUPTMENUE_LOGO, std::make_unique<CImageControl>());
    if (file_logo_) {
      file_logo_->SetText("");
      file_logo_->SetBkColor(kLogoBack);
      file_logo_->LoadPicture(path);
    }
    return;
  }
  built_in_logo_ = ui::SubclassDlgItem(*this, IDC_HAUPTMENUE_LOGO, std::make_unique<CBitmapCtrl>());
  if (!built_in_logo_) return;
  built_in_logo_->SetText("");
  built_in_logo_->SetBkColor(kLogoBack);
  built_in_logo_->SetBitmap(IDB_HAUPTMENUE_LOGO);
}

void CHauptmenueDlg::FillIcons() {
  if (!icons_) return;
  icons_->DeleteAllItems();
  for (const views::StartIcon& icon : views::StartScreenIcons(AdminFlag(-1) != 0))
    icons_->InsertItem(icons_->ItemCount(), RechnungModule().LoadString(icon.string_id), icon.command, icon.image);
}

// A click on an icon sends the command of the first selected item; a click on
// the empty area between the icons sends nothing.
bool CHauptmenueDlg::OnViewNotify(plat::ui::Notification& n) {
  if (n.id != IDC_HAUPTMENUE_ICONS || n.code != plat::ui::Notify::kItemClick) return CBgViewDlg::OnViewNotify(n);
  if (!icons_ || n.item < 0) return true;
  const int selected = icons_->NextSelected(-1);
  const int item = selected >= 0 ? selected : n.item;
  const auto command = static_cast<int>(icons_->ItemParam(item));
  if (command != 0) views::PostProgramCommand(command);
  return true;
}

void CHauptmenueDlg::OnSize(int cx, int cy) {
  CBgViewDlg::OnSize(cx, cy);
  if (icons_) icons_->ArrangeTop();
}
