// The bases of every dialog and property page: themed background, optional
// picture and panel, and the skin run when the window is initialised.
#pragma once

#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"
#include "ui/background.h"
#include "ui/theme.h"

class CBgDlg : public plat::ui::Dialog {
 public:
  CBgDlg(int template_id, plat::ui::Window* parent, const plat::ui::Module& module = ui::ResourceModule());

  // Sets the dialog picture of the theme (for this and every later dialog) and repaints.
  void SetBackgroundPicture(const std::string& path);
  const plat::ui::Rect& PanelRect() const { return panel_; }

  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  void OnDestroy() override;

 protected:
  // The skin, then the platform's initialisation (the data exchange); derived
  // dialogs call it first.
  bool OnInitDialog() override;

 private:
  ui::BackgroundPicture picture_;
  plat::ui::Rect panel_{};
};

class CBgPropertyPage : public plat::ui::PropertyPage {
 public:
  explicit CBgPropertyPage(int template_id, const plat::ui::Module& module = ui::ResourceModule());

  const plat::ui::Rect& PanelRect() const { return panel_; }
  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  void OnDestroy() override;

 protected:
  bool OnInitDialog() override;

 private:
  ui::BackgroundPicture picture_;
  plat::ui::Rect panel_{};
};
