// The dialog base of the message-box library: it keeps its background colour
// and picture itself (the caller of a message box hands them over) instead of
// reading the theme, marks its panel with control 2002 and knows only the
// "<html>", "<text>" and "<check>" tags.
#pragma once

#include <string>

#include "platform/ui/dialog.h"
#include "ui/background.h"

class CMessageBgDlg : public plat::ui::Dialog {
 public:
  static constexpr int kPanelId = 2002;

  CMessageBgDlg(const plat::ui::Module& module, int template_id, plat::ui::Window* parent);

  void SetBkColor(plat::ui::Color c) { back_ = c; }
  plat::ui::Color BkColor() const { return back_; }
  // A new picture path; the picture is loaded at the next painting.
  void SetPicture(const std::string& path);
  const plat::ui::Rect& PanelRect() const { return panel_; }

  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  void OnDestroy() override;

 protected:
  bool OnInitDialog() override;

 private:
  plat::ui::Color back_ = 0xC0C0C0;
  std::string picture_path_ = "bg0.jpg";
  ui::BackgroundPicture picture_;
  plat::ui::Rect panel_{};
};
