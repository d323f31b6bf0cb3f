// The bar chart list box: values, fractions and the drawing of its rows.
#include "ui/bar_chart_list.h"

#include <algorithm>
#include <vector>

#include "platform/ui/color.h"
#include "ui/bar_chart_layout.h"
#include "ui/theme.h"

using plat::ui::Canvas;
using plat::ui::Rect;
using plat::ui::SysColor;
using plat::ui::SystemColor;

CBarChartListBox::CBarChartListBox() : plat::ui::ListBox(plat::ui::kListOwnerDrawFixed) { SetItemHeight(item_height_); }

void CBarChartListBox::SetImages(int bitmap_id, int image_width) {
  images_ = plat::ui::ImageList(ui::ResourceModule().LoadBitmap(bitmap_id), image_width, 0x800080);
  image_width_ = image_width;
  SetItemHeight(item_height_);
}

void CBarChartListBox::InsertValue(int index, std::string_view label, double value, int image, std::intptr_t data) {
  if (index < 0 || index >= kMaxValues) return;
  const int at = InsertItem(index, label);
  values_[static_cast<std::size_t>(index)] = value;
  image_index_[static_cast<std::size_t>(index)] = image;
  SetItemData(at, data);
}

void CBarChartListBox::Clear() {
  plat::ui::ListBox::Clear();
  values_.fill(0.0);
  fractions_.fill(0.0);
  image_index_.fill(0);
  recalc_ = true;
}

void CBarChartListBox::Recalc() {
  recalc_ = false;
  const std::vector<double> f = ui::BarFractions(std::vector<double>(values_.begin(), values_.end()));
  std::copy(f.begin(), f.end(), fractions_.begin());
  measure_ = true;
}

double CBarChartListBox::Value(int index) const {
  return index >= 0 && index < kMaxValues ? values_[static_cast<std::size_t>(index)] : 0.0;
}

double CBarChartListBox::Fraction(int index) const {
  return index >= 0 && index < kMaxValues ? fractions_[static_cast<std::size_t>(index)] : 0.0;
}

// The label column is as wide as the widest label in the font the rows are drawn in.
void CBarChartListBox::MeasureLabels(Canvas& canvas) {
  measure_ = false;
  label_width_ = 0;
  label_height_ = 0;
  for (int i = 0; i < Count(); ++i) {
    const plat::ui::Size s = canvas.TextExtent(ItemText(i));
    if (s.cx > label_width_) {
      label_width_ = s.cx;
      label_height_ = s.cy;
    }
  }
  value_room_ = ValueRoom(canvas);
}

// The room right of the full bar: the width of "00000.00", more when the widest
// value text needs it with its gap of 5 pixels before it and as many after it,
// so that no value runs past the row or touches the frame.
int CBarChartListBox::ValueRoom(Canvas& canvas) const {
  int room = canvas.TextExtent("00000.00").cx;
  for (int i = 0; i < std::min(Count(), kMaxValues); ++i)
    room = std::max(room, canvas.TextExtent(ui::FormatBarValue(Value(i), whole_)).cx + 2 * kValueGap);
  return room;
}

void CBarChartListBox::OnDrawItem(Canvas& canvas, const plat::ui::DrawItemInfo& info) {
  if (info.item < 0 || info.item >= kMaxValues) return;
  if (recalc_) Recalc();
  if (measure_) MeasureLabels(canvas);
  const Rect r = info.rect;
  const plat::ui::Color back = info.selected ? SystemColor(SysColor::kHighlight) : (info.item % 2 == 1 ? 0xE0E0E0 : 0xFFFFFF);
  canvas.SetTextColor(info.selected ? SystemColor(SysColor::kHighlightText) : 0x000000);
  canvas.FillRect(r, back);
  canvas.SetTransparent(true);
  const unsigned line = plat::ui::kTextSingleLine | plat::ui::kTextVCenter | plat::ui::kTextNoPrefix;
  Rect label{r.left + 2, r.top, r.left + label_width_ + 5, r.bottom};
  canvas.DrawText(ItemText(info.item), label, line);

  const int x0 = r.left + label_width_ + 5;
  const int x1 = r.right - value_room_;
  const int length = ui::BarLength(x0, x1, Fraction(info.item));
  if (length > 0) {
    const int image = image_index_[static_cast<std::size_t>(info.item)];
    for (int x : ui::BarImagePositions(x0, length, ui::BarImageStep(image_width_, overlap_)))
      if (image >= 0 && image < images_.Count()) canvas.DrawListImage(images_, image, x, r.top + 1);
    canvas.FillRect({x0 + length, r.top, r.right, r.bottom}, back);
  }
  Rect value{x0 + length + kValueGap, r.top, r.right, r.bottom};
  canvas.DrawText(ui::FormatBarValue(Value(info.item), whole_), value, line);
  if (info.focused) canvas.DrawFocusRect(r);
}
