// The dialog "Online-Lastschrifteinzug" (190) over its model: the pending
// orders with their sum, the PIN and TAN entries and the wait notice.
#pragma once

#include <string>

#include "ui/bg_dialog.h"

class CHbciEinzugModel;
class CListCtrlEx;
class CListFooterCtrl;

class CHbciEinzugDlg : public CBgDlg {
 public:
  CHbciEinzugDlg(CHbciEinzugModel& model, plat::ui::Window* parent);

  // The collection with the PIN and TAN last taken from the entries; the
  // entries are emptied and both texts wiped. True when the batch was sent and its outcome booked.
  bool Transmit();
  CListCtrlEx* List() const { return list_; }
  CListFooterCtrl* Footer() const { return footer_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  void ShowWaiting(bool waiting);
  void WipeEntries();

  CHbciEinzugModel& model_;
  CListCtrlEx* list_ = nullptr;
  CListFooterCtrl* footer_ = nullptr;
  std::string pin_;
  std::string tan_;
};
