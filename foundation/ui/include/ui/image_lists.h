// List box, combo box and check list with a 16-pixel image in front of each
// item. The item data holds the image index in its low 8 bits and the caller's
// value above them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace ui {

inline std::intptr_t ImageItemData(int image, int value) {
  return (image & 0xFF) | (static_cast<std::intptr_t>(value) * 256);
}
inline int ImageOfItemData(std::intptr_t data) { return static_cast<int>(data & 0xFF); }
inline int ValueOfItemData(std::intptr_t data) { return static_cast<int>(data >> 8); }

// The image list of a bitmap strip of 16-pixel images with the mask 0x800080
// (empty when the bitmap is missing).
plat::ui::ImageList LoadItemImages(int bitmap_id);

// Draws an item with its image: the image area (18 pixels) in image_back, the
// image centred vertically, the text behind it on one line.
void DrawImageItem(plat::ui::Canvas& canvas, const plat::ui::ImageList& images, const plat::ui::DrawItemInfo& info,
                   std::string_view text, bool control_enabled, plat::ui::Color image_back);

}  // namespace ui

class CImageListBox : public plat::ui::ListBox {
 public:
  explicit CImageListBox(std::uint32_t style = 0);
  void SetImages(int bitmap_id);
  int InsertItem(int index, std::string_view text, int image, int value);
  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::ImageList images_;
  int item_height_ = 18;
};

class CImageCombo : public plat::ui::ComboBox {
 public:
  explicit CImageCombo(std::uint32_t style = plat::ui::kComboDropDownList);
  // The colour depth only chose the bitmap format of the list; every depth loads alike.
  void LoadImages(int bitmap_id, int color_depth);
  int InsertItem(int index, std::string_view text, int image, int value);
  int AddItem(std::string_view text, int image, int value);
  int GetItemValue(int index) const { return ui::ValueOfItemData(ItemData(index)); }
  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::ImageList images_;
};

class CCheckImageListBox : public plat::ui::CheckListBox {
 public:
  CCheckImageListBox();
  void LoadImages(int bitmap_id);
  // The item part behind the check box.
  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  plat::ui::ImageList images_;
};
