// Module 9, the administration view (template 195, menu 194): the record list
// of the chosen table bound to the administration model.
#pragma once

#include "views/admin/admin_model.h"
#include "views/bg_view_dlg.h"

class CListCtrlEx;

enum AdminViewId : int {
  IDD_ADMIN = 195,
  IDR_ADMIN_MENU = 194,
  IDC_ADMIN_LIST = 1023,
};

class CAdminDlg : public CBgViewDlg {
 public:
  explicit CAdminDlg(plat::ui::Window& frame);
  CAdminModel& Model() { return model_; }
  CListCtrlEx* List() const { return list_; }
  // Shows the model's columns and rows.
  void ShowRows();

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  std::vector<int> SelectedSlots() const;
  void EditSelected();

  CAdminModel model_;
  CListCtrlEx* list_ = nullptr;
};

// The templates and the menu of the administration view and its editors.
void AddAdminResources(plat::ui::Module& module);
