// The field control: a titled block of label/value rows drawn by an owner-drawn
// button, with a font that adapts to the height, links and images in front of
// values, and embedded child windows framed over the block.
#pragma once

#include <array>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "ui/field_block.h"

class CFieldCtrl : public plat::ui::Button {
 public:
  static constexpr int kChildSlots = 10;

  CFieldCtrl();

  // Title and labels from the window text.
  void ParseCaption();
  int FindField(std::string_view label) const { return block_.FindField(label); }
  void SetValue(std::string_view label, std::string_view text) { block_.SetValue(label, text); }
  int SetLink(std::string_view label, int link_id) { return block_.SetLink(label, link_id); }
  int SetLinkAt(int row, int link_id) { return block_.SetLinkAt(row, link_id); }
  int SetImage(std::string_view label, int image) { return block_.SetImage(label, image); }
  void SetImageList(int bitmap_id, int image_width);
  void ClearValues() { block_.ClearValues(); }
  // The first free of the 10 slots, -1 when all are used.
  int AddChildWindow(plat::ui::Window* window, bool framed = true);
  int GetClickedField() const { return clicked_row_; }

  void SetBkColor(plat::ui::Color c) { back_ = c; Invalidate(); }
  const ui::FieldBlock& Block() const { return block_; }

  // Colours the owner may change.
  plat::ui::Color frame_color = 0x000000;
  plat::ui::Color label_color = 0x000000;
  plat::ui::Color box_color = 0x000000;
  plat::ui::Color title_back = 0x524841;
  plat::ui::Color title_text = 0xFFFFFF;

  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;
  void OnSize(int cx, int cy) override;
  void OnMouseMove(const plat::ui::MouseEvent& e) override;
  bool OnMouseDown(const plat::ui::MouseEvent& e) override;

 private:
  void DrawChildFrames(plat::ui::Canvas& canvas);
  void DrawTitle(plat::ui::Canvas& canvas, const plat::ui::Rect& client);
  void DrawRow(plat::ui::Canvas& canvas, const plat::ui::Rect& client, int row);

  ui::FieldBlock block_;
  bool layout_needed_ = true;
  int image_width_ = 16;
  plat::ui::ImageList images_;
  plat::ui::Color back_ = 0xFFFFFF;
  struct Slot {
    plat::ui::Window* window = nullptr;
    bool framed = true;
  };
  std::array<Slot, kChildSlots> slots_{};
  int clicked_row_ = -1;
};

// Invalidates the window (background included) and repaints it at once; nothing for null.
void RedrawNow(plat::ui::Window* window);
