// Module 10, the deliveries of magnetic cards: the deliveries of a period or
// the customers with cards still open, in a report list with its sum row. The
// widgets bind to CLieferModel, which holds the logic.
#pragma once

#include <vector>

#include "views/bg_view_dlg.h"
#include "views/lieferung/liefer_model.h"

class CListFooterCtrl;
class CMarkupListCtrl;

class CLieferDlg : public CBgViewDlg {
 public:
  explicit CLieferDlg(plat::ui::Window& frame, LieferViewPorts ports = DefaultLieferViewPorts());

  CLieferModel& Model() { return model_; }
  CMarkupListCtrl* List() const { return list_; }
  // The model's title, columns, rows and sums in the controls again.
  void Show();
  // The model rows of the selected list items.
  std::vector<int> SelectedRows() const;

 protected:
  bool OnInitDialog() override;
  bool OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  bool Run(int id);

  CLieferModel model_;
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
};
