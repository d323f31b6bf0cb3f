// The payment dialog (167 "Zahlung eingeben") over its model.
#pragma once

#include "ui/bg_dialog.h"

// Declares the payment dialog and its control ids; the dialog keeps no payment values of its own
// but works on the referenced model, which must outlive it.
class CZahlungEditModel;

enum ZahlungEditId : int {
  IDD_ZAHLUNG_EDIT = 167,
  IDC_ZE_OFFEN = 1131,
  IDC_ZE_DATUM = 1132,
  IDC_ZE_NOTIZ = 1133,
  IDC_ZE_BETRAG = 1134,
  IDC_ZE_ZAHLART = 1135,
  IDC_ZE_OFFEN_LABEL = 1136,
};

class CZahlungEditDlg : public CBgDlg {
 public:
  CZahlungEditDlg(CZahlungEditModel& model, plat::ui::Window* parent);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  CZahlungEditModel& model_;
};
