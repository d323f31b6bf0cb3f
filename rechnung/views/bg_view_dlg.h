// The themed base of every concrete module view: the view colours and picture
// behind a framed panel, and the caption-tag skin with the view colours.
#pragma once

#include "platform/ui/image.h"
#include "ui/background.h"
#include "views/scale_dlg.h"

class CBgViewDlg : public CScaleDlg {
 public:
  using CScaleDlg::CScaleDlg;

  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  void OnDestroy() override;

 protected:
  // The base's initialisation (layout capture first), then the skin.
  bool OnInitDialog() override;

 private:
  // What the composed background was made for; a resize or another colour makes it again.
  struct BackgroundKey {
    plat::ui::Rect client, panel;
    plat::ui::Color back = 0, panel_color = 0;
    bool operator==(const BackgroundKey&) const = default;
  };

  ui::BackgroundPicture picture_;
  plat::ui::Image background_;
  BackgroundKey background_key_;
};

namespace views {

// The view background of a client area (both sides positive): the view colour
// outlined in the panel colour, the picture centred or stretched, and the panel
// (empty: none) filled in the panel colour.
plat::ui::Image ComposeViewBackground(const plat::ui::Rect& client, const plat::ui::Image* picture,
                                      const plat::ui::Rect& panel);

}  // namespace views
