// The miniature A4 page that shows a letterhead: the letterhead dialog's live
// preview and the preview of the settings page "Drucken".
#pragma once

#include "platform/ui/controls.h"
#include "settings/briefpapier_layout.h"

class CBriefpapier;

class CPapierCtrl : public plat::ui::Button {
 public:
  CPapierCtrl();
  // The owner sets these before the first drawing and invalidates after a change.
  void SetBkColor(plat::ui::Color c) { back_ = c; }
  void SetBriefpapier(const CBriefpapier* b) { briefpapier_ = b; }
  void SetRaender(int left, int top, int right, int bottom);

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::Color back_ = 0xF0F0F0;
  const CBriefpapier* briefpapier_ = nullptr;
  int rand_[4] = {20, 50, 20, 0};
};

// Draws the letterhead on a miniature page filling the rectangle (also used by
// tests on an off-screen canvas).
void DrawPapier(plat::ui::Canvas& canvas, const plat::ui::Rect& r, plat::ui::Color back, const CBriefpapier* b,
                int rand_links, int rand_oben);
