// Module 6, the dunning manager: the open documents with their dunning state in
// a report list with its sum row. The widgets bind to CMahnungModel, which
// holds the logic.
#pragma once

#include <vector>

#include "views/bg_view_dlg.h"
#include "views/mahnung/mahnung_model.h"

class CListFooterCtrl;
class CMarkupListCtrl;

class CMahnungDlg : public CBgViewDlg {
 public:
  explicit CMahnungDlg(plat::ui::Window& frame, MahnungViewPorts ports = DefaultMahnungViewPorts());

  CMahnungModel& Model() { return model_; }
  CMarkupListCtrl* List() const { return list_; }
  // The model's rows and sums in the controls again.
  void Show();
  // The model rows of the selected list items (the list may be sorted otherwise).
  std::vector<int> SelectedRows() const;

 protected:
  bool OnInitDialog() override;
  bool OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  bool Run(int id);

  CMahnungModel model_;
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
};
