// The PIN dialog: shows the account it asks for and takes a PIN of 5 or 6
// characters. CPinPrompt installs it as the library's PIN prompt.
#pragma once

#include <string>

#include "accounts/pin_prompt.h"
#include "ui/bg_dialog.h"

class CPinDlg : public CBgDlg {
 public:
  explicit CPinDlg(plat::ui::Window* parent);
  ~CPinDlg() override;

  std::string Kontonummer;
  std::string Bank;
  std::string Blz;
  std::string Name;
  std::string Pin;  // wiped when the dialog goes

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnOK() override;
  void OnDestroy() override;
};

// The PIN prompt of the library's dialogs; owner is the window the dialog
// belongs to (none by default).
class CPinPrompt : public IPinPrompt {
 public:
  explicit CPinPrompt(plat::ui::Window* owner = nullptr) : owner_(owner) {}
  int AskPin(const std::string& name, const std::string& bank, const std::string& blz,
             const std::string& kontonummer, std::string& pin) override;

 private:
  plat::ui::Window* owner_;
};
