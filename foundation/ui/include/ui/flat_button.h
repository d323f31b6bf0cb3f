// A flat push button: a filled, black-outlined box whose text moves when pressed.
#pragma once

#include "platform/ui/controls.h"

class CNewButtonCtrl : public plat::ui::Button {
 public:
  CNewButtonCtrl();
  void SetBkColor(plat::ui::Color c) { back_ = c; Invalidate(); }
  void SetTextColor(plat::ui::Color c) { text_ = c; Invalidate(); }
  void SetDisabledTextColor(plat::ui::Color c) { disabled_text_ = c; Invalidate(); }

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::Color back_ = 0xFFFFFF;
  plat::ui::Color text_ = 0x000000;
  plat::ui::Color disabled_text_ = 0xC0C0C0;
};
