// Module 6, the dunning manager: the open documents with their dunning state in
// a report list with its sum row. The widgets bind to CMahnungModel, which
// holds the logic.
#pragma once

#include "views/liste/list_view_dlg.h"
#include "views/mahnung/mahnung_model.h"

class CMahnungDlg : public CListViewDlg<CMahnungModel> {
 public:
  explicit CMahnungDlg(plat::ui::Window& frame, MahnungViewPorts ports = DefaultMahnungViewPorts());

  // The model's rows and sums in the controls again.
  void Show();
  // Fills the list once the frame has sized and shown the view.
  void OnViewActivated() override;

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  bool Run(int id);
};
