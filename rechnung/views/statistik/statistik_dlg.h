// Module 7, the statistics view: the period title with its up-down stepping and
// three bar charts (document revenue, payments, revenue per article) with their
// totals, over the model CStatistikModel.
#pragma once

#include <array>

#include "views/bg_view_dlg.h"
#include "views/statistik/statistik_model.h"

class CBarChartListBox;
class CListFooterCtrl;

class CStatistikDlg : public CBgViewDlg {
 public:
  explicit CStatistikDlg(plat::ui::Window& frame);

  CStatistikModel& Model() { return model_; }
  CBarChartListBox* Chart(int chart) const { return charts_[static_cast<std::size_t>(chart)]; }
  CListFooterCtrl* Sum(int chart) const { return sums_[static_cast<std::size_t>(chart)]; }
  // Shows the model's title, bars and totals.
  void ShowModel();

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  CStatistikModel model_;
  std::array<CBarChartListBox*, 3> charts_{};
  std::array<CListFooterCtrl*, 3> sums_{};
};
