// The message dialog: the skinned dialog 2002 with a picture, the rich-text
// message and one to three buttons, sized to the text.
#pragma once

#include <array>
#include <string>

#include "message_box_rules.h"
#include "ui/background.h"
#include "ui/message_bg_dialog.h"

class CHtmlTextCtrl;

class CMessageBoxDlg : public CMessageBgDlg {
 public:
  explicit CMessageBoxDlg(plat::ui::Window* parent);

  // The background of this dialog: a COLORREF and a picture path (empty: none;
  // relative: from the current folder).
  void SetBackground(plat::ui::Color colour, const std::string& picture);
  const plat::ui::Rect& Panel() const { return panel_; }
  void SetMessage(const std::string& text, unsigned flags);

  // After initialisation: the rich-text control and the default button's id.
  CHtmlTextCtrl* TextControl() const { return text_ctrl_; }
  int DefaultButton() const { return default_id_; }

  bool OnCommand(int id) override;
  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  void OnDestroy() override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void LayOutButtons();
  void GrowForText();
  void CentreOverOwner();
  int ResultOf(int id) const;

  std::string text_;
  unsigned flags_ = 0;
  std::array<meldix::MessageButton, 3> buttons_{};
  // The panel grows with the text, so this dialog paints its background itself.
  std::string picture_path_ = "bg0.jpg";
  ui::BackgroundPicture picture_;
  plat::ui::Rect panel_{};
  CHtmlTextCtrl* text_ctrl_ = nullptr;
  int default_id_ = 0;
  plat::ui::Window* owner_ = nullptr;
};
