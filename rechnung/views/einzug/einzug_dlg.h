// Module 8, the direct-debit view: the open documents of a month and the
// pending orders, each in a report list with its sum row. The widgets bind to
// CEinzugModel, which holds the logic.
#pragma once

#include <vector>

#include "views/bg_view_dlg.h"
#include "views/einzug/einzug_model.h"

class CListFooterCtrl;
class CMarkupListCtrl;

class CEinzugDlg : public CBgViewDlg {
 public:
  explicit CEinzugDlg(plat::ui::Window& frame, EinzugViewPorts ports = DefaultEinzugViewPorts());

  CEinzugModel& Model() { return model_; }
  CMarkupListCtrl* Rechnungen() const { return rechnungen_; }
  CMarkupListCtrl* Lastschriften() const { return lastschriften_; }
  // The model's title, rows and sums in the controls again.
  void Show();

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  std::vector<int> SelectedRechnungen() const;
  std::vector<int> SelectedLastschriften() const;
  bool Run(int id);

  CEinzugModel model_;
  CMarkupListCtrl* rechnungen_ = nullptr;
  CMarkupListCtrl* lastschriften_ = nullptr;
};
