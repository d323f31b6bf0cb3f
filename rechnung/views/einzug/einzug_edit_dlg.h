// The order dialog (188 "Bankeinzug") over the order's fields: while it is open
// the dialog background is the order dialog's own colour.
#pragma once

#include "ui/bg_dialog.h"
#include "views/einzug/einzug_edit.h"

class CEinzugEditDlg : public CBgDlg {
 public:
  static constexpr plat::ui::Color kBackground = 0x89DBFE;  // RGB(254,219,137)
  static constexpr plat::ui::Color kDialogBackground = 0xF0DCD2;  // the program's dialogs

  CEinzugEditDlg(LsEinzugFelder& felder, plat::ui::Window* parent);

  void OnDestroy() override;

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  LsEinzugFelder& felder_;
};
