// The cell texts of one report-list row in a single buffer behind one
// pointer: the number of cells and where each ends (32 bits each), then the
// texts one after another. A list of 200,000 rows holds one piece of memory
// per row instead of a string per cell and a vector per row: the dunning view
// of 200,000 documents needs about 63 MB instead of 100 MB.
#pragma once

#include <cstddef>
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
  explicit RowCells(const std::vector<std::string>& texts);
  RowCells(const RowCells& other);
  RowCells(RowCells&&) noexcept = default;
  RowCells& operator=(const RowCells& other) { return *this = RowCells(other); }
  RowCells& operator=(RowCells&&) noexcept = default;

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  // The cell's text; empty beyond the last cell.
  std::string_view View(std::size_t i) const;
  // A copy of the cell's text, for the few readers that keep it.
  std::string operator[](std::size_t i) const { return std::string(View(i)); }
  std::vector<std::string> ToVector() const;
  operator std::vector<std::string>() const { return ToVector(); }
  bool operator==(const std::vector<std::string>& texts) const;

 private:
  template <class Texts>
  static RowCells Pack(const Texts& texts);
  std::size_t Number(std::size_t at) const;  // the at-th 32-bit number of the buffer
  std::size_t Bytes() const;                 // the whole buffer

  std::unique_ptr<char[]> bytes_;  // none for a row without cells
};

}  // namespace views
