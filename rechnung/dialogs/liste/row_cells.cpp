// The packed cells of a report-list row and their builder.
#include "dialogs/liste/row_cells.h"

#include <charconv>
#include <cstring>

namespace views {
namespace {

// Little-endian numbers of 2 or 4 bytes.
char* PutNumber(char* at, std::size_t n, std::size_t width) {
  for (std::size_t b = 0; b < width; ++b) *at++ = static_cast<char>((n >> (8 * b)) & 0xFF);
  return at;
}

std::size_t GetNumber(const char* at, std::size_t width) {
  const auto byte = [at](std::size_t b) { return static_cast<std::size_t>(static_cast<unsigned char>(at[b])); };
  if (width == 2) return byte(0) | byte(1) << 8;
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::size_t WidthFor(std::size_t total, std::size_t count) { return total <= 0xFFFF && count <= 0xFFFF ? 2 : 4; }

// Room for the texts and behind them the ends, count and width; returns where the ends go.
char* Layout(std::string& out, std::size_t total, std::size_t count, std::size_t w) {
  out.resize(total + (count + 1) * w + 1);
  out.back() = static_cast<char>(w);
  return out.data() + total;
}

}  // namespace

template <class Texts>
RowCells RowCells::Pack(const Texts& texts) {
  RowCells row;
  std::size_t total = 0, count = 0;
  for (std::string_view t : texts) total += t.size(), ++count;
  if (count == 0) return row;
  const std::size_t w = WidthFor(total, count);
  char* ends = Layout(row.bytes_, total, count, w);
  char* text = row.bytes_.data();
  std::size_t end = 0;
  for (std::string_view t : texts) {
    if (!t.empty()) std::memcpy(text + end, t.data(), t.size());
    end += t.size();
    ends = PutNumber(ends, end, w);
  }
  PutNumber(ends, count, w);
  return row;
}

RowCells::RowCells(std::initializer_list<std::string_view> texts) : RowCells(Pack(texts)) {}
RowCells::RowCells(const std::vector<std::string>& texts) : RowCells(Pack(texts)) {}

// The trailer: the count in the width of the ends, then the width.
std::size_t RowCells::size() const {
  if (bytes_.empty()) return 0;
  const std::size_t w = EndWidth();
  return GetNumber(bytes_.data() + bytes_.size() - 1 - w, w);
}

std::string_view RowCells::View(std::size_t i) const {
  if (bytes_.empty()) return {};
  const std::size_t w = EndWidth();
  const char* count = bytes_.data() + bytes_.size() - 1 - w;
  const std::size_t n = GetNumber(count, w);
  if (i >= n) return {};
  const char* end = count - (n - i) * w;
  const std::size_t start = i == 0 ? 0 : GetNumber(end - w, w);
  return std::string_view(bytes_.data() + start, GetNumber(end, w) - start);
}

std::vector<std::string> RowCells::ToVector() const {
  std::vector<std::string> texts;
  texts.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) texts.emplace_back(View(i));
  return texts;
}

bool RowCells::operator==(const std::vector<std::string>& texts) const {
  if (texts.size() != size()) return false;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (View(i) != texts[i]) return false;
  return true;
}

RowCellsBuilder& RowCellsBuilder::Cell(std::string_view text) {
  texts_.append(text);
  ends_.push_back(texts_.size());
  return *this;
}

RowCellsBuilder& RowCellsBuilder::Append(std::string_view piece) {
  if (ends_.empty()) return Cell(piece);
  texts_.append(piece);
  ends_.back() = texts_.size();
  return *this;
}

RowCellsBuilder& RowCellsBuilder::Append(char c) { return Append(std::string_view(&c, 1)); }

RowCellsBuilder& RowCellsBuilder::AppendNumber(std::int64_t n) {
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, n);
  return Append(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
}

RowCells RowCellsBuilder::Finish() {
  RowCells row;
  if (!ends_.empty()) {
    const std::size_t w = WidthFor(texts_.size(), ends_.size());
    char* ends = Layout(row.bytes_, texts_.size(), ends_.size(), w);
    std::memcpy(row.bytes_.data(), texts_.data(), texts_.size());
    for (std::size_t end : ends_) ends = PutNumber(ends, end, w);
    PutNumber(ends, ends_.size(), w);
  }
  texts_.clear();
  ends_.clear();
  return row;
}

}  // namespace views
