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
  ui::BackgroundPicture picture_;
};

namespace views {

// Paints the view background of a client area (both sides positive): the view
// colour outlined in the panel colour, the picture centred or stretched, and
// the panel (empty: none) filled in the panel colour. The canvas's pen and
// brush are as before afterwards.
void PaintViewBackground(plat::ui::Canvas& canvas, const plat::ui::Rect& client, const plat::ui::Image* picture,
                         const plat::ui::Rect& panel);

}  // namespace views
