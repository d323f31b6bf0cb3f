// The gross-price entry dialog (template 182): the price in the other price
// mode, the VAT rate it is converted with, and in gross mode the texts of the
// net entry.
#pragma once

#include <cstdint>

#include "ui/bg_dialog.h"

class CBruttoEingabe;

class CBruttoEingabeDlg : public CBgDlg {
 public:
  CBruttoEingabeDlg(CBruttoEingabe& eingabe, plat::ui::Window* parent);

  // Runs the entry on the price at the rate: 1 when confirmed (the price then
  // holds the converted value), 0 when cancelled (unchanged). A price mode below
  // 0 means the current setting "Bruttopreise".
  static int Run(std::int32_t rate, std::int32_t& price, plat::ui::Window* parent, int bruttopreise);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DataExchange& dx) override;

 private:
  CBruttoEingabe& eingabe_;
  std::int32_t entered_ = 0;
};
