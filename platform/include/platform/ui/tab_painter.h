// Painting the tabs of a tab control that the layer made (a property sheet's
// tab bar) by another object, as an owner-drawn tab control would paint them.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace plat::ui {

class TabPainter {
 public:
  virtual ~TabPainter() = default;
  // The background of the whole tab control, before the tabs.
  virtual void EraseTabs(Canvas& canvas, TabControl& tabs) = 0;
  // One tab: info.item is its index, info.rect its rectangle, info.selected the selected tab.
  virtual void DrawTab(Canvas& canvas, TabControl& tabs, const DrawItemInfo& info) = 0;
};

// From now on the painter paints the tab control (it must outlive the control's
// window or be removed with nullptr first).
void SetTabPainter(TabControl& tabs, TabPainter* painter);

}  // namespace plat::ui
