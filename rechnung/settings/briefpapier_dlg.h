// The letterhead layout dialog (204): logo, logo text, sender line, footer and
// name of one letterhead, with the miniature page following every change.
#pragma once

#include "output/briefpapier.h"
#include "ui/bg_dialog.h"

class CPapierCtrl;

class CBriefpapierDlg : public CBgDlg {
 public:
  CBriefpapierDlg(CBriefpapier& b, int left, int top, int right, int bottom, plat::ui::Window* parent);

  bool OnCommand(int id) override;
  bool OnNotify(plat::ui::Notification& n) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  void ApplyEnabling();
  // Re-reads the fields into the bundle and repaints the preview.
  void Refresh(bool show_again);

  CBriefpapier& b_;
  int rand_[4];
  int font_item_ = 0;
  CPapierCtrl* preview_ = nullptr;
};

// true when the user closed the dialog with OK; the bundle then holds the edits.
bool ShowBriefpapierDlg(CBriefpapier& b, int left, int top, int right, int bottom, plat::ui::Window* parent);
