// The sum row under a report list: a bar of up to 20 cells that follows the
// list's column widths, alignments and horizontal scrolling.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/window.h"

class CListFooterCtrl : public plat::ui::CustomWindow {
 public:
  static constexpr int kMaxColumns = 20;

  CListFooterCtrl();

  void SetColumnCount(int n);
  int GetColumnCount() const { return count_; }
  void SetColumnWidth(int column, int width);
  // 0 left, 1 centred, 2 right.
  void SetColumnAlign(int column, int align);
  int GetColumnAlign(int column) const;
  void SetColumnText(int column, std::string_view text, bool repaint);
  void SetColumnTextId(int column, int string_id, bool repaint);
  std::string GetColumnText(int column) const;
  // The column width that shows the column's text whole in the bar's font: the
  // text and the room of an "a" on either side (0 for an empty text).
  int WidthForText(int column) const;
  // Told the column whose text changed. Without it the bar widens a column
  // itself when its text needs it; with it the owner (the list whose columns
  // the bar follows) widens its column.
  void SetTextChanged(std::function<void(int column)> changed) { text_changed_ = std::move(changed); }
  // A cell drawn opaque in its own colours.
  void SetColumnColors(int column, plat::ui::Color text, plat::ui::Color back);

  void SetScrollOffset(int pixels) { scroll_ = pixels; }
  int ScrollOffset() const { return scroll_; }
  void SetFlat(bool flat) { flat_ = flat; }
  void SetColors(plat::ui::Color text, plat::ui::Color back) { text_ = text, back_ = back; }

  // Draws the bar into the rectangle (the client area when painting).
  void Draw(plat::ui::Canvas& canvas, const plat::ui::Rect& client) const;
  // Where the column's text is drawn in the rectangle, with `inset` the width of "a".
  plat::ui::Rect TextArea(int column, const plat::ui::Rect& client, int inset) const;

  bool OnEraseBackground(plat::ui::Canvas& canvas) override;
  bool OnPaint(plat::ui::Canvas& canvas) override;

 private:
  struct Column {
    int width = 0;
    int align = 0;
    std::string text;
    bool own_colour = false;
    plat::ui::Color text_colour = 0x000000;
    plat::ui::Color back_colour = 0xFFFFFF;
  };
  static bool Valid(int column) { return column >= 0 && column < kMaxColumns; }
  void DrawFrame(plat::ui::Canvas& canvas, const plat::ui::Rect& client) const;

  plat::ui::Color back_ = 0xFFFFFF;
  plat::ui::Color text_ = 0x000000;
  int scroll_ = 0;
  std::array<Column, kMaxColumns> columns_{};
  int count_ = 0;
  bool flat_ = false;
  std::function<void(int column)> text_changed_;
};
