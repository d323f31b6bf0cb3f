// Module 4, the start screen: a logo on the left and one large icon per module
// on the right; a click on an icon posts that module's command to the main window.
#pragma once

#include "views/bg_view_dlg.h"

namespace plat::ui {
class ListView;
}
class CBitmapCtrl;
class CImageControl;

enum HauptmenueId : int {
  IDD_HAUPTMENUE = 154,
  IDC_HAUPTMENUE_ICONS = 1023,
  IDC_HAUPTMENUE_LOGO = 1165,
  IDB_HAUPTMENUE_ICONS = 175,
  IDB_HAUPTMENUE_LOGO = 178,
};

class CHauptmenueDlg : public CBgViewDlg {
 public:
  explicit CHauptmenueDlg(plat::ui::Window& frame);

  plat::ui::ListView* Icons() const { return icons_; }
  // Exactly one of the two has taken over the logo area after initialisation.
  CBitmapCtrl* BuiltInLogo() const { return built_in_logo_; }
  CImageControl* FileLogo() const { return file_logo_; }

  void OnSize(int cx, int cy) override;

 protected:
  bool OnInitDialog() override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  void TakeOverLogo();
  void FillIcons();

  plat::ui::ListView* icons_ = nullptr;
  CBitmapCtrl* built_in_logo_ = nullptr;
  CImageControl* file_logo_ = nullptr;
};
