// The TAN dialog of the payment exports: the ordering account, the total and a
// note on how many items the bank takes per order. Making it switches the
// library's dialogs to the banking colour and picture for the rest of the load.
#pragma once

#include <cstdint>
#include <string>

#include "ui/bg_dialog.h"

class CTanDlg : public CBgDlg {
 public:
  static constexpr plat::ui::Color kBankingBackground = 0xE6D9D3;

  explicit CTanDlg(plat::ui::Window* parent);
  ~CTanDlg() override;

  std::string Blz;
  std::string Kontonummer;
  std::string Inhaber;
  std::string Gesamt;
  int MaxPosten = 0;
  std::string Tan;  // wiped when the dialog goes

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;
  void OnDestroy() override;
};

// The rich-text note for the bank's item limit (0: unlimited).
std::string TanNote(int max_posten);
