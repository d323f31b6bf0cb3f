// The package builder's main dialog "SetupInfo Creator": the list of package
// descriptions and the buttons New, Edit, Delete and Build, bound to the
// builder's model.
#pragma once

#include "creator/creator_model.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"

class CListCtrlEx;

class CSetupCreatorDlg : public plat::ui::Dialog, public ISetupInfoEditor {
 public:
  explicit CSetupCreatorDlg(plat::ui::Window* parent);

  bool OnCommand(int id) override;
  bool HasCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;
  // The desktop has no system menu: the item "&Info über Setup..." that opens
  // the About box is the dialog's context menu.
  bool OnContextMenu(plat::ui::Point screen) override;
  plat::ui::Menu ContextMenu() const;
  bool EditSetupInfo(CSetupInfo& info) override;

  CSetupCreatorModel& Model() { return model_; }
  CListCtrlEx* List() const { return list_; }

 protected:
  bool OnInitDialog() override;

 private:
  int SelectedRow() const;
  void FillRow(int row);
  void FillList();

  CSetupCreatorModel model_;
  CListCtrlEx* list_ = nullptr;
};
