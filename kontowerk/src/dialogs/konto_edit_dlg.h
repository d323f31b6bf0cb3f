// The account data dialog ("Kontodaten"): binds the fields to its model.
#pragma once

#include "dialogs/konto_edit_model.h"
#include "ui/bg_dialog.h"

class CKontoEditDlg : public CBgDlg {
 public:
  explicit CKontoEditDlg(plat::ui::Window* parent);

  CKontoEditModel model;

  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;
  void OnDestroy() override;
};
