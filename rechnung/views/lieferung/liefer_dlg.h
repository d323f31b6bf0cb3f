// Module 10, the deliveries of magnetic cards: the deliveries of a period or
// the customers with cards still open, in a report list with its sum row. The
// widgets bind to CLieferModel, which holds the logic.
#pragma once

#include "views/lieferung/liefer_model.h"
#include "views/liste/list_view_dlg.h"

class CLieferDlg : public CListViewDlg<CLieferModel> {
 public:
  explicit CLieferDlg(plat::ui::Window& frame, LieferViewPorts ports = DefaultLieferViewPorts());

  // The model's title, columns, rows and sums in the controls again.
  void Show();

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  bool Run(int id);
};
