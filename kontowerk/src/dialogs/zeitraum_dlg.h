// The period dialog of the statement view: a first and a last day.
#pragma once

#include "core/datum.h"
#include "ui/bg_dialog.h"

class CZeitraumDlg : public CBgDlg {
 public:
  explicit CZeitraumDlg(plat::ui::Window* parent);

  CDatum Von;
  CDatum Bis;

  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  void DoDataExchange(plat::ui::DataExchange& dx) override;
};
