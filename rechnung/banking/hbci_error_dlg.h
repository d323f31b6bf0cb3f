// The dialog "HBCI-Fehler" (192): what the bank answered to a failed banking
// action, and the button that opens the library's protocol.
#pragma once

#include <string>

#include "ui/bg_dialog.h"

class CHtmlTextCtrl;

// Message 216 with the bank's text shown literally (its markup escaped).
std::string HbciErrorText(const std::string& bank_text);

class CHbciErrorDlg : public CBgDlg {
 public:
  CHbciErrorDlg(std::string bank_text, plat::ui::Window* parent);

  CHtmlTextCtrl* TextControl() const { return text_ctrl_; }
  bool OnCommand(int id) override;

 protected:
  bool OnInitDialog() override;

 private:
  std::string bank_text_;
  CHtmlTextCtrl* text_ctrl_ = nullptr;
};
