// The rows of a field control and their layout, without a window: title and
// labels from the caption, values set by label, the font size that fits the
// height, the row geometry and the hit test.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/ui/canvas.h"
#include "ui/text_measurer.h"

namespace ui {

struct FieldRow {
  std::string label;
  std::string value;
  bool bold = false;
  int link = 0;   // > 0: the value is a link
  int image = -1;
  plat::ui::Color value_color = 0x000000;
};

// What the layout found: all in pixels except the font size (tenths of a point).
struct FieldMetrics {
  int font_size = 120;
  int row_height = 0;
  int gap = 0;
  int label_width = 0;
  int margin = 0;
};

class FieldBlock {
 public:
  static constexpr int kMaxRows = 100;

  // "Title\nLabel 1:\n<b>Label 2:" -> title and labels; "no" as title: no title bar.
  void ParseCaption(std::string_view caption);
  // First row whose label, lower-cased and without ":", equals the text treated alike; -1 when none.
  int FindField(std::string_view label) const;
  int SetValue(std::string_view label, std::string_view text);
  int SetLink(std::string_view label, int link_id);
  int SetLinkAt(int row, int link_id);
  int SetImage(std::string_view label, int image);
  void ClearValues();

  // The font loop: from 12 points down to 8 until the rows fit the height.
  void Layout(ITextMeasurer& measurer, int height);
  // The row whose value box holds the point, -1 when none.
  int HitTest(plat::ui::Point p, int client_right) const;
  // Top and bottom of row i (client coordinates).
  int RowTop(int row) const;
  int RowBottom(int row) const;
  // The font the rows are drawn in (never above 10 points).
  int DrawPoints() const { return std::min(metrics_.font_size, 100) / 10; }

  const std::string& Title() const { return title_; }
  bool HasTitle() const { return has_title_; }
  int RowCount() const { return count_; }
  const FieldRow& Row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
  const FieldMetrics& Metrics() const { return metrics_; }
  plat::ui::Color link_color = 0xC04000;

 private:
  std::string title_;
  bool has_title_ = true;
  int count_ = 0;
  std::array<FieldRow, kMaxRows> rows_{};
  FieldMetrics metrics_;
};

}  // namespace ui
