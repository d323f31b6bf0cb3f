// The statement view.
#include "dialogs/umsatz_dlg.h"

#include "dialogs/zeitraum_dlg.h"
#include "res/kontowerk_module.h"
#include "ui/html_text_ctrl.h"
#include "ui/list_ctrl_ex_sort.h"
#include "ui/markup_list_ctrl.h"

// Shows the statement lines of one account and period. Show has the model read the store again and
// rebuilds the list from its rows, both at the start and after the period dialog is confirmed.
CUmsatzDlg::CUmsatzDlg(plat::ui::Window* parent) : CBgDlg(IDD_UMSATZ, parent, KontowerkModule()) {}

bool CUmsatzDlg::OnInitDialog() {
  const bool result = CBgDlg::OnInitDialog();
  // May yield null; Show then sets only the header and Print returns 0.
  list_ = ui::SubclassListCtrl<CMarkupListCtrl>(*this, IDC_UMSATZ_LIST);
  if (list_) {
    list_->SetColumnCount(3);
    list_->SetColumn(0, KontowerkString(2106), plat::ui::ColumnAlign::kLeft, ui::kSortDate);
    list_->SetColumn(1, KontowerkString(2107), plat::ui::ColumnAlign::kLeft, ui::kSortText);
    list_->SetColumn(2, KontowerkString(2108), plat::ui::ColumnAlign::kRight, ui::kSortText);
    // One sample per column, in column order, for the width calculation.
    const std::vector<std::string> samples = {"00.00.0000", "a", "0000000.00 EUR"};
    list_->SetColumnWidthsFromTitles(1, &samples);
  }
  // Comes after the columns are set up, since it fills them.
  Show();
  return result;
}

void CUmsatzDlg::Show() {
  if (auto* header = Child<CHtmlTextCtrl>(IDC_UMSATZ_HEADER)) header->SetText(model.Header());
  model.Fill();
  if (!list_) return;
  // Without this, rows of the previous period would stay above the new ones.
  list_->DeleteAllItems();
  for (const UmsatzRow& row : model.rows) {
    const int item = list_->InsertItem(row.datum, row.slot);
    list_->SetItemText(item, 1, row.text);
    list_->SetItemText(item, 2, row.betrag);
  }
}

int CUmsatzDlg::Print() { return list_ ? list_->Print(model.PrintTitle(), 0, 10, 0, 0, 0, 0) : 0; }

bool CUmsatzDlg::OnCommand(int id) {
  if (id == IDC_UMSATZ_DRUCKEN) {
    Print();
    return true;
  }
  if (id == IDC_UMSATZ_ZEITRAUM) {
    CZeitraumDlg dlg(this);
    // The period dialog edits copies, so cancelling it leaves the model's period and rows alone.
    dlg.Von = model.Von;
    dlg.Bis = model.Bis;
    if (dlg.DoModal() == 1) {
      model.Von = dlg.Von;
      model.Bis = dlg.Bis;
      Show();
    }
    return true;
  }
  return CBgDlg::OnCommand(id);
}
