// The statement view ("Kontoumsätze"): the model's rows in a markup list, the
// period dialog and printing.
#pragma once

#include "dialogs/umsatz_model.h"
#include "ui/bg_dialog.h"

class CMarkupListCtrl;

class CUmsatzDlg : public CBgDlg {
 public:
  explicit CUmsatzDlg(plat::ui::Window* parent);

  CUmsatzModel model;  // the caller sets designation, account, bank code and period

  bool OnCommand(int id) override;
  CMarkupListCtrl* List() const { return list_; }
  // Prints the list as the print button does; the list's print result.
  int Print();

 protected:
  bool OnInitDialog() override;

 private:
  void Show();

  CMarkupListCtrl* list_ = nullptr;
};
