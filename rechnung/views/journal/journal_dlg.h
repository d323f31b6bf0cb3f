// Module 3, the invoice journal: the documents of a period in a report list
// with its sum row, the period title and the month stepper. The widgets bind
// to CJournalModel, which holds the logic.
#pragma once

#include <vector>

#include "views/bg_view_dlg.h"
#include "views/journal/journal_model.h"

class CListFooterCtrl;
class CMarkupListCtrl;

class CJournalDlg : public CBgViewDlg {
 public:
  explicit CJournalDlg(plat::ui::Window& frame, JournalViewPorts ports = DefaultJournalViewPorts());

  CJournalModel& Model() { return model_; }
  CMarkupListCtrl* List() const { return list_; }
  // The model's title, rows and sums in the controls again.
  void Show();
  // The model rows of the selected list items (the list may be sorted otherwise).
  std::vector<int> SelectedRows() const;

 protected:
  bool OnInitDialog() override;
  bool OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  bool Run(int id);

  CJournalModel model_;
  CMarkupListCtrl* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
};
