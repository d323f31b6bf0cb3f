// An owner-drawn button that draws itself as an etched group frame with a bold
// caption set into its top edge, leaving the dialog's background under it.
#pragma once

#include "platform/ui/controls.h"

class CFrameButton : public plat::ui::Button {
 public:
  CFrameButton() : plat::ui::Button(plat::ui::ButtonType::kOwnerDraw) {}

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;
  // Reports the background as erased without touching it.
  bool OnEraseBackground(plat::ui::Canvas& canvas) override {
    (void)canvas;
    return true;
  }
};
