// The statistics view's window: charts, totals, view switch, stepping, printing.
#include "views/statistik/statistik_dlg.h"

#include "dialogs/liste/view_list.h"
#include "ui/bar_chart_list.h"
#include "ui/list_footer_ctrl.h"
#include "ui/skin.h"

namespace {
// Shows the statistics model in three charts with a total under each and turns user input into
// model changes. Commands and up-down steps change the model first; ShowModel then copies title,
// bars and totals into the controls, so the window computes no figures itself. The chart index 0
// to 2 is shared by the control id tables, the control arrays and the model.
enum : int { IDD_STATISTIK = 186, IDM_STATISTIK = 166, IDC_TITEL = 1117, IDC_UPDOWN = 1120, IDB_BALKEN = 186 };
enum : int { kMonat = 32894, kJahr = 32895, kDruckR = 32899, kDruckZ = 32901, kDruckA = 32903, kDrucken = 32826 };
constexpr int kChartIds[3] = {1185, 1186, 1066};
constexpr int kSumIds[3] = {1189, 1190, 1191};
}  // namespace

CStatistikDlg::CStatistikDlg(plat::ui::Window& frame) : CBgViewDlg(IDD_STATISTIK, IDM_STATISTIK, IDM_STATISTIK, frame) {}

bool CStatistikDlg::OnInitDialog() {
  CBgViewDlg::OnInitDialog();
  RegisterDropDownMenu(kDrucken, 182);
  for (std::size_t c = 0; c < 3; ++c) {
    charts_[c] = ui::SubclassDlgItem(*this, kChartIds[c], std::make_unique<CBarChartListBox>());
    // A control that can't be subclassed leaves a null pointer, which each later use in this file
    // checks, so the rest of the view still works.
    if (charts_[c]) {
      charts_[c]->SetImages(IDB_BALKEN, 16);
      charts_[c]->SetOverlapBars(c == CStatistikModel::kArtikel);
    }
    sums_[c] = ui::SubclassDlgItem(*this, kSumIds[c], std::make_unique<CListFooterCtrl>());
    if (sums_[c]) {
      sums_[c]->SetColumnCount(2);
      sums_[c]->SetColumnWidth(0, 100);
      sums_[c]->SetColumnWidth(1, 100);
      sums_[c]->SetColumnAlign(1, 2);
      sums_[c]->SetColumnText(0, "Gesamt:", false);
    }
  }
  // The model is empty after construction, so it has to be filled before the first display.
  model_.Refresh();
  ShowModel();
  return true;
}

void CStatistikDlg::ShowModel() {
  if (plat::ui::Window* title = FindChild(IDC_TITEL)) title->SetText(model_.Title());
  for (int c = 0; c < 3; ++c) {
    CBarChartListBox* chart = charts_[static_cast<std::size_t>(c)];
    if (chart) {
      chart->Clear();
      int i = 0;
      // Only the bar value becomes a floating amount, 1234 cents giving 12.34; the totals are
      // formatted from the whole cents.
      for (const StatistikBar& bar : model_.Bars(c))
        chart->InsertValue(i++, bar.label, static_cast<double>(bar.cents) * 0.01, c, bar.data);
      chart->Recalc();
      chart->Invalidate();
    }
    if (CListFooterCtrl* sum = sums_[static_cast<std::size_t>(c)])
      sum->SetColumnText(1, views::FormatCents64(model_.Total(c)), true);
  }
}

bool CStatistikDlg::HasViewCommand(int id) {
  return id == kMonat || id == kJahr || id == kDruckR || id == kDruckZ || id == kDruckA;
}

void CStatistikDlg::OnViewCommand(int id) {
  if (id == kMonat || id == kJahr) {
    // Choosing the view already shown returns false and skips the redraw.
    if (model_.SetMode(id == kMonat ? CStatistikModel::kMonat : CStatistikModel::kJahr)) ShowModel();
    return;
  }
  // HasViewCommand lets only five commands through, so what is left here after the first two tests
  // is kDruckA, chart 2.
  const int chart = id == kDruckR ? 0 : id == kDruckZ ? 1 : 2;
  if (CBarChartListBox* c = charts_[static_cast<std::size_t>(chart)])
    c->Print(model_.PrintTitle(chart), views::FormatCents64(model_.Total(chart)));
}

bool CStatistikDlg::OnViewUpdate(int id, plat::ui::CommandState& state) {
  if (id == kMonat || id == kJahr) {
    state.enabled = true;
    // In the month view kMonat gives true == true and is checked, while kJahr gives false == true
    // and is not.
    state.checked = (id == kMonat) == (model_.Mode() == CStatistikModel::kMonat);
    return true;
  }
  if (id == kDruckR || id == kDruckZ || id == kDruckA || id == kDrucken) {
    state.enabled = true;
    return true;
  }
  return false;
}

bool CStatistikDlg::OnViewNotify(plat::ui::Notification& n) {
  if (n.id != IDC_UPDOWN || n.code != plat::ui::Notify::kDeltaPos) return CBgViewDlg::OnViewNotify(n);
  // A zero step is still reported as handled, but reads no data again.
  if (n.delta != 0) {
    model_.Step(n.delta);
    ShowModel();
  }
  return true;
}
