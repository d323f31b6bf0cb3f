// The base of every property sheet: themed background and picture, and tabs
// painted in the theme's tab colour.
#pragma once

#include <string>

#include "platform/ui/property_sheet.h"
#include "platform/ui/tab_painter.h"
#include "ui/background.h"
#include "ui/theme.h"

// Paints a tab control's tabs in g_clrTabBk; the selected tab reaches 2 pixels
// further down so that it joins the page.
class CBgTabCtrl : public plat::ui::TabPainter {
 public:
  // Takes over the painting of the tab control.
  void Subclass(plat::ui::TabControl& tabs);
  void Release();

  void EraseTabs(plat::ui::Canvas& canvas, plat::ui::TabControl& tabs) override;
  void DrawTab(plat::ui::Canvas& canvas, plat::ui::TabControl& tabs, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::TabControl* tabs_ = nullptr;
};

class CBgPropertySheet : public plat::ui::PropertySheet {
 public:
  CBgPropertySheet(int caption_id, plat::ui::Window* parent, int start_page = 0,
                   const plat::ui::Module& module = ui::ResourceModule());
  ~CBgPropertySheet() override;

  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  void OnDestroy() override;

 protected:
  bool OnInitDialog() override;

 private:
  ui::BackgroundPicture picture_;
  CBgTabCtrl tab_ctrl_;
};
