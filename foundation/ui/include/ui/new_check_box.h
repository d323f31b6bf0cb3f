// A check box drawn from the theme's check images: a click toggles it and then
// reaches the parent as the command of the box's id, like a menu command.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/image.h"

class CNewCheckBox : public plat::ui::Button {
 public:
  CNewCheckBox();
  int GetChecked() const { return checked_; }
  void SetChecked(int checked) { checked_ = checked ? 1 : 0; }
  void SetTextColor(plat::ui::Color c) { text_ = c; Invalidate(); }

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;
  bool OnOwnNotify(plat::ui::Notification& n) override;
  bool OnMessage(unsigned msg, std::intptr_t wparam, std::intptr_t lparam, std::intptr_t& result) override;
  void OnDestroy() override;

 private:
  bool EnsureImages();

  plat::ui::ImageList images_;
  bool images_made_ = false;
  plat::ui::Color text_ = 0x000000;
  int checked_ = 0;
};

// Saving: value := the box's checked state; loading: the box takes the value.
void DDX_NewCheck(plat::ui::DataExchange& dx, int id, int& value);
