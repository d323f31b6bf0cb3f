// The account manager ("Kontenübersicht"): binds the account list, the buttons
// and the end message of the refresh worker to its model. The manager owns the
// dialogs its operations show, also those of the worker.
#pragma once

#include "manager/konten_model.h"
#include "ui/bg_dialog.h"

class CListCtrlEx;

class CKontenDlg : public CBgDlg {
 public:
  static constexpr unsigned kMsgRefreshEnd = plat::ui::kMsgUser + 11;

  explicit CKontenDlg(plat::ui::Window* parent);

  // Set AutoAktualisieren before DoModal; read NeueUmsaetze after it.
  CKontenModel& Model() { return model_; }
  CListCtrlEx* List() const { return list_; }

  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;
  bool OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  CKontenModel::Ports MakePorts();
  void ShowRow(int row);
  void ShowRows();
  void ShowButtons();
  void ShowStatements(const CKonto& konto);

  CKontenModel model_;
  CListCtrlEx* list_ = nullptr;
};
