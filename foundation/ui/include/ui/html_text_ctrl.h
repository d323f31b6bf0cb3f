// The rich-text control: an owner-drawn button that lays its window text out
// in the rich-text markup into an off-screen buffer as tall as the content,
// scrolls it vertically and reacts to links and inline buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "ui/rich_text_layout.h"

namespace ui {

// The vertical scroll state: position 0..maximum over content taller than the client.
class ScrollState {
 public:
  int Pos() const { return pos_; }
  int Max() const { return max_; }
  void Reset() { pos_ = 0; }
  // maximum := content - client (at least 0); the position is lowered into range.
  void SetRange(int content_height, int client_height);
  // Lines move by 1 pixel, pages by the page step, thumb requests jump; true when the position changed.
  bool Scroll(plat::ui::ScrollRequest request, int thumb, int page_step);

 private:
  int pos_ = 0;
  int max_ = 0;
};

}  // namespace ui

class CHtmlTextCtrl : public plat::ui::Button {
 public:
  explicit CHtmlTextCtrl(const ui::RichTextDialect& dialect = ui::kLibraryDialect);

  // Replaces the dialog's control of that id by a new rich-text control with a scroll bar.
  static CHtmlTextCtrl* SubclassWithScrollBar(int id, plat::ui::Window& dialog,
                                              const ui::RichTextDialect& dialect = ui::kLibraryDialect);

  void SetBkColor(plat::ui::Color c);
  plat::ui::Color BkColor() const { return back_; }
  // Images of the "<img>" tag from a bitmap strip with the mask 0x800080.
  void SetImageList(int bitmap_id, int image_width);
  // What "<hbmp>" draws; not owned.
  void SetInlineBitmap(const plat::ui::Image* bitmap) { inline_bitmap_ = bitmap; valid_ = false; }
  // The height the window text needs at the current client width.
  int MeasureHeight();
  int GetClickedButton() const { return clicked_button_; }

  const std::vector<ui::HotSpot>& HotSpots() const { return layout_.hot_spots; }
  const ui::ScrollState& Scroll() const { return scroll_; }
  int PageStep() const { return page_step_; }

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;
  void OnScroll(plat::ui::ScrollRequest request, int pos) override;
  void OnSize(int cx, int cy) override;
  void OnMouseMove(const plat::ui::MouseEvent& e) override;
  bool OnMouseDown(const plat::ui::MouseEvent& e) override;
  void OnDestroy() override;

 private:
  std::string ShownText() const;
  ui::RichTextLayout Layout(const std::string& text, int width);
  void RenderToBuffer(const std::string& text);
  void UpdateScrollRange();
  int HitTest(plat::ui::Point client) const;

  ui::RichTextDialect dialect_;
  int image_width_ = 16;
  plat::ui::ImageList images_;
  const plat::ui::Image* inline_bitmap_ = nullptr;
  plat::ui::Image buffer_;
  bool valid_ = false;
  std::string cached_text_;
  ui::ScrollState scroll_;
  int content_height_ = 0;
  int page_step_ = 10;
  plat::ui::Color back_ = 0xFFFFFF;
  ui::RichTextLayout layout_;
  int clicked_button_ = -1;
  bool scroll_bar_made_ = false;
};
