// Module 5, the payments view: the payments of a period by kind with the sum
// row, the up-down stepping, edit, delete, storno and the list output, over
// the model CZahlungenModel.
#pragma once

#include "views/bg_view_dlg.h"
#include "views/zahlungen/zahlungen_model.h"

class CListFooterCtrl;
class CMarkupListCtrl;

class CZahlungenDlg : public CBgViewDlg {
 public:
  explicit CZahlungenDlg(plat::ui::Window& frame, ZahlungenViewPorts ports = DefaultZahlungenViewPorts());

  CZahlungenModel& Model() { return model_; }
  CMarkupListCtrl* List() const { return list_; }
  void ShowModel();

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  CZahlungenModel model_;
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
};
