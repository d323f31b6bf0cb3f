// The cell texts of one report-list row in a single buffer behind one
// pointer: the width of the numbers that follow, the number of cells, where
// each ends, then the texts one after another. A list of 200,000 rows holds
// one piece of memory per row instead of a string per cell and a vector per
// row.
// Rows are built whole (from a list of texts, or piece by piece with
// RowCellsBuilder) and read cell by cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace views {

class RowCells {
 public:
  RowCells() = default;
  RowCells(std::initializer_list<std::string_view> texts);
  RowCells(const RowCells& other);
  RowCells(RowCells&&) noexcept = default;
  RowCells& operator=(const RowCells& other) { return *this = RowCells(other); }
  RowCells& operator=(RowCells&&) noexcept = default;
  RowCells& operator=(std::initializer_list<std::string_view> texts) { return *this = RowCells(texts); }

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  // The cell's text; empty beyond the last cell.
  std::string_view View(std::size_t i) const;
  // A copy of the cell's text, for the few readers that keep it.
  std::string operator[](std::size_t i) const { return std::string(View(i)); }
  std::vector<std::string> ToVector() const;
  operator std::vector<std::string>() const { return ToVector(); }
  bool operator==(const RowCells& other) const;
  bool operator==(const std::vector<std::string>& texts) const;

 private:
  friend class RowCellsBuilder;
  // The numbers are 8 bits wide while texts and count fit, else 16 or 32.
  template <class Texts>
  static RowCells Pack(const Texts& texts);
  std::size_t Bytes() const;  // the whole buffer

  std::unique_ptr<char[]> bytes_;  // none for a row without cells
};

// Builds rows cell by cell, a cell from pieces; keeps its buffers for the next
// row, so that building a list allocates once per row. The pieces are copied
// into one plain buffer without a call per piece.
class RowCellsBuilder {
 public:
  // Starts the next cell with the text; Append adds to it.
  RowCellsBuilder& Cell(std::string_view text = {}) {
    Put(text);
    ends_.push_back(size_);
    return *this;
  }
  RowCellsBuilder& Append(std::string_view piece) {
    if (ends_.empty()) return Cell(piece);
    Put(piece);
    ends_.back() = size_;
    return *this;
  }
  RowCellsBuilder& Append(char c) { return Append(std::string_view(&c, 1)); }
  // Appends the decimal digits of the number.
  RowCellsBuilder& AppendNumber(std::int64_t n);
  // Appends the UTF-8 form of a Windows-1252 text.
  RowCellsBuilder& AppendFromCp1252(std::string_view cp1252);
  // The cells built so far as a row of their exact size; the builder starts anew.
  RowCells Finish();

 private:
  void Put(std::string_view text) {
    if (text.empty()) return;
    if (capacity_ - size_ < text.size()) Grow(text.size());
    std::memcpy(texts_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }
  // Room for n more bytes behind the texts.
  void Grow(std::size_t n);

  std::unique_ptr<char[]> texts_;
  std::size_t size_ = 0, capacity_ = 0;
  std::vector<std::size_t> ends_;
  std::string converted_;  // the last text AppendFromCp1252 converted
};

}  // namespace views
