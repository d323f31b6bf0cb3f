// Caption parsing, lookup by label, the font loop and the hit test of the field control.
#include "ui/field_block.h"

#include <algorithm>

#include "core/split_string.h"
#include "platform/codec.h"

namespace ui {
namespace {

// Holds the title and rows of a field block and works out their geometry, apart from any window.
// ParseCaption builds the rows from a text with one line each, the setters fill them by label, and
// Layout chooses font size, gaps and column width for a given height. RowTop, RowBottom and
// HitTest read the metrics Layout stored, so they must agree with each other on where a row lies.
std::string LabelKey(std::string_view label) {
  std::string key = plat::ToLower(label);
  std::erase(key, ':');
  return key;
}

plat::ui::Font FieldFont(int tenths) {
  plat::ui::Font f;
  f.points = tenths / 10;
  return f;
}

}  // namespace

void FieldBlock::ParseCaption(std::string_view caption) {
  CSplitString parts(caption, '\n');
  title_ = parts.GetAt(0);
  has_title_ = !plat::EqualsNoCase(title_, "no");
  // The first part is the title, hence one row fewer than parts; rows beyond kMaxRows are dropped.
  count_ = std::clamp(parts.GetCount() - 1, 0, kMaxRows);
  for (int i = 0; i < count_; ++i) {
    FieldRow& row = rows_[static_cast<std::size_t>(i)];
    row.label = parts.GetAt(i + 1);
    row.bold = row.label.find("<b>") != std::string::npos;
    for (std::size_t at; (at = row.label.find("<b>")) != std::string::npos;) row.label.erase(at, 3);
  }
  // Metrics of the former caption do not fit the new rows, so Layout has to run again before
  // drawing or hit testing.
  metrics_ = {};
}

// Case and colons are ignored, so "Name:" matches "name". The first of several equal labels wins,
// and -1 means not found.
int FieldBlock::FindField(std::string_view label) const {
  const std::string key = LabelKey(label);
  for (int i = 0; i < count_; ++i)
    if (LabelKey(rows_[static_cast<std::size_t>(i)].label) == key) return i;
  return -1;
}

int FieldBlock::SetValue(std::string_view label, std::string_view text) {
  const int i = FindField(label);
  if (i >= 0) rows_[static_cast<std::size_t>(i)].value = std::string(text);
  return i;
}

int FieldBlock::SetLink(std::string_view label, int link_id) { return SetLinkAt(FindField(label), link_id); }

int FieldBlock::SetLinkAt(int row, int link_id) {
  // An unknown label arrives here as -1 and goes back to the caller unchanged.
  if (row < 0 || row >= kMaxRows) return row;
  FieldRow& r = rows_[static_cast<std::size_t>(row)];
  r.link = link_id;
  // The link colour is copied into the row now; a later change of link_color does not reach it.
  r.value_color = link_id > 0 ? link_color : 0x000000;
  return row;
}

int FieldBlock::SetImage(std::string_view label, int image) {
  const int i = FindField(label);
  if (i >= 0) rows_[static_cast<std::size_t>(i)].image = image;
  return i;
}

// Runs over all rows, used or not, and leaves labels, links and colours in place.
void FieldBlock::ClearValues() {
  for (FieldRow& r : rows_) {
    r.value.clear();
    r.image = -1;
  }
}

void FieldBlock::Layout(ITextMeasurer& measurer, int height) {
  FieldMetrics m;
  const int rows = count_ + (has_title_ ? 1 : 0);
  int free = 0;
  // Sizes are in tenths of a point: from 12 points down by one until the rows fit, ending at 8
  // even if they do not.
  for (m.font_size = 120;; m.font_size -= 10) {
    const plat::ui::Size abq = measurer.Measure(FieldFont(m.font_size), "Abq");
    // A sample of 24 x 16 gives margin 12, row height 20 and gap 5.
    m.margin = abq.cx / 2;
    m.row_height = abq.cy + abq.cy / 4;
    m.gap = m.row_height / 4;
    if (count_ == 0) break;
    // With those values, 5 rows in a height of 150 leave 150 - 125 - 10 = 15 free. The gap then
    // grows to 5 + (15 - 10) / 5 = 6, within its limit of 10.
    free = height - (m.row_height + m.gap) * rows - 2 * m.gap;
    if (free >= 0 || m.font_size <= 80) break;
  }
  if (count_ > 0) {
    // The label column is measured at 8 points too, where the rows overflow.
    int widest = 0;
    for (int i = 0; i < count_; ++i)
      widest = std::max(widest, measurer.Measure(FieldFont(m.font_size), rows_[static_cast<std::size_t>(i)].label).cx);
    m.label_width = widest + 2 * m.margin;
  }
  // Spread the free height over the gaps; a gap never becomes negative.
  if (count_ > 0 && free >= 0) m.gap = std::clamp(m.gap + (free - 2 * m.gap) / rows, 0, m.row_height / 2);
  metrics_ = m;
}

// A title takes the place of one row. With gap 6 and row height 20, row 0 below a title runs from
// 32 to 52.
int FieldBlock::RowTop(int row) const {
  const int t = has_title_ ? 1 : 0;
  return metrics_.gap + (row + t) * (metrics_.gap + metrics_.row_height);
}

int FieldBlock::RowBottom(int row) const {
  const int t = has_title_ ? 1 : 0;
  return (row + t + 1) * (metrics_.gap + metrics_.row_height);
}

// Only the value column counts, so a point on a label gives -1.
int FieldBlock::HitTest(plat::ui::Point p, int client_right) const {
  if (!(metrics_.label_width < p.x && p.x < client_right - metrics_.margin)) return -1;
  int y = p.y;
  if (has_title_) y -= metrics_.gap + metrics_.row_height;
  const int c = metrics_.row_height + metrics_.gap;
  if (c <= 0) return -1;
  const int row = y / c;
  // The remainder must exceed the gap above the row. With the title, gap 6 and row height 20, y =
  // 40 becomes 14 and hits row 0, while y = 30 becomes 4 and hits nothing. A point on the title
  // gives a negative remainder and fails too.
  if (y % c > metrics_.gap && row >= 0 && row < count_) return row;
  return -1;
}

}  // namespace ui
