// Module 3, the invoice journal: the documents of a period in a report list
// with its sum row, the period title and the month stepper. The widgets bind
// to CJournalModel, which holds the logic.
#pragma once

#include "views/liste/list_view_dlg.h"
#include "views/journal/journal_model.h"

class CJournalDlg : public CListViewDlg<CJournalModel> {
 public:
  explicit CJournalDlg(plat::ui::Window& frame, JournalViewPorts ports = DefaultJournalViewPorts());

  // The model's title, rows and sums in the controls again.
  void Show();

 protected:
  bool OnInitDialog() override;
  bool HasViewCommand(int id) override;
  void OnViewCommand(int id) override;
  bool OnViewUpdate(int id, plat::ui::CommandState& state) override;
  bool OnViewNotify(plat::ui::Notification& n) override;

 private:
  bool Run(int id);
};
