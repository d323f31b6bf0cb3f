// Module 1, the customer manager: one customer at a time in two field panels
// with groups and memo, and the customer's documents with their sums. The
// widgets bind to CAdressViewModel, which holds the logic.
#pragma once

#include <cstdint>
#include <vector>

#include "views/adressen/adress_view_model.h"
#include "views/bg_view_dlg.h"

class CFieldCtrl;
class CHtmlTextCtrl;
class CImageListBox;
class CListFooterCtrl;
class CMarkupListCtrl;

class CAdressDlg : public CBgViewDlg {
 public:
  // customer >= 0 is shown instead of the one shown last.
  CAdressDlg(plat::ui::Window& frame, std::int32_t customer = -1);

  CAdressViewModel& Model() { return model_; }
  CMarkupListCtrl* Documents() const { return list_; }
  // Shows the model's customer in the controls again.
  void Refresh();
  std::vector<std::int32_t> SelectedDocuments() const;

  void OnDestroy() override;

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  void SetUpPanels();
  void SetUpList();
  void ShowLabels();
  void FillList();
  void Search(int id);
  void ConfigureFields();
  void PostEdit();

  CAdressViewModel model_;
  CFieldCtrl* panels_[2] = {nullptr, nullptr};
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
  CImageListBox* groups_ = nullptr;
  CHtmlTextCtrl* memo_ = nullptr;
};
