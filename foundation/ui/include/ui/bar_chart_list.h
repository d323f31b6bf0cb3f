// A horizontal bar chart as an owner-drawn list box: one row per value with
// its label at the left, a bar of repeated copies of a small image and the
// value behind it; printable with a title and a total line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"

class CBarChartListBox : public plat::ui::ListBox {
 public:
  static constexpr int kMaxValues = 500;

  CBarChartListBox();

  void SetImages(int bitmap_id, int image_width);
  void SetOverlapBars(bool overlap) { overlap_ = overlap; }
  void SetWholeNumbers(bool whole) { whole_ = whole; }
  // Removes every row with its value, so a refill starts from zero.
  void Clear();
  // Rows at 0..499 only; callers insert in ascending order (the values are not shifted).
  void InsertValue(int index, std::string_view label, double value, int image, std::intptr_t data);
  void Recalc();
  // 1 when printed, 0 when the printer dialog was cancelled or printing failed.
  int Print(const std::string& title, const std::string& total);

  double Value(int index) const;
  double Fraction(int index) const;
  int ItemHeight() const { return item_height_; }
  // The pixels between a bar and its value, and between the widest value and the row's end.
  static constexpr int kValueGap = 5;

  void OnDrawItem(plat::ui::Canvas& canvas, const plat::ui::DrawItemInfo& info) override;

 private:
  void MeasureLabels(plat::ui::Canvas& canvas);
  int ValueRoom(plat::ui::Canvas& canvas) const;
  void PrintRow(plat::ui::Canvas& canvas, int item, const plat::ui::Rect& row, int x0, int x1, bool shaded);

  int item_height_ = 18;
  int image_width_ = 16;
  plat::ui::ImageList images_;
  int label_width_ = 0;
  int label_height_ = 0;
  int value_room_ = 0;
  std::array<double, kMaxValues> fractions_{};
  bool recalc_ = true;
  bool measure_ = true;
  bool whole_ = true;
  bool overlap_ = true;
  std::array<double, kMaxValues> values_{};
  std::array<int, kMaxValues> image_index_{};
};
