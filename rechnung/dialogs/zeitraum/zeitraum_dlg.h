// The period dialog (162 "Zeitraum") with which list views choose a date range,
// and its launcher EditZeitraum.
#pragma once

#include "core/datum.h"
#include "ui/bg_dialog.h"

enum ZeitraumId : int { IDD_ZEITRAUM = 162, IDC_ZEITRAUM_VON = 1122, IDC_ZEITRAUM_BIS = 1123 };

// Runs the dialog on copies of both dates: 1 after OK with both copied back
// (an empty field gives an unset date), 0 with both unchanged. The two dates
// are not compared.
int EditZeitraum(CDatum& von, CDatum& bis, plat::ui::Window* parent);

class CZeitraumDlg : public CBgDlg {
 public:
  explicit CZeitraumDlg(plat::ui::Window* parent);

  CDatum von;
  CDatum bis;

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override;
};
