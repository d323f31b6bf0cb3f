// The packed cells of a report-list row and their builder.
#include "dialogs/liste/row_cells.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/codec.h"

namespace views {
namespace {

// Little-endian numbers of 1, 2 or 4 bytes.
char* PutNumber(char* at, std::size_t n, std::size_t width) {
  for (std::size_t b = 0; b < width; ++b) *at++ = static_cast<char>((n >> (8 * b)) & 0xFF);
  return at;
}

std::size_t GetNumber(const char* at, std::size_t width) {
  const auto byte = [at](std::size_t b) { return static_cast<std::size_t>(static_cast<unsigned char>(at[b])); };
  if (width == 1) return byte(0);
  if (width == 2) return byte(0) | byte(1) << 8;
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::size_t WidthFor(std::size_t total, std::size_t count) {
  if (total <= 0xFF && count <= 0xFF) return 1;
  return total <= 0xFFFF && count <= 0xFFFF ? 2 : 4;
}

// A buffer for count cells of total bytes: width and count written, the ends
// to follow at the pointer returned, the texts behind them.
std::unique_ptr<char[]> Layout(std::size_t total, std::size_t count, char*& ends) {
  const std::size_t w = WidthFor(total, count);
  std::unique_ptr<char[]> bytes(new char[1 + (count + 1) * w + total]);
  bytes[0] = static_cast<char>(w);
  ends = PutNumber(bytes.get() + 1, count, w);
  return bytes;
}

}  // namespace

template <class Texts>
RowCells RowCells::Pack(const Texts& texts) {
  RowCells row;
  std::size_t total = 0, count = 0;
  for (std::string_view t : texts) total += t.size(), ++count;
  if (count == 0) return row;
  char* ends = nullptr;
  row.bytes_ = Layout(total, count, ends);
  const std::size_t w = static_cast<std::size_t>(row.bytes_[0]);
  char* text = ends + count * w;
  std::size_t end = 0;
  for (std::string_view t : texts) {
    if (!t.empty()) std::memcpy(text + end, t.data(), t.size());
    end += t.size();
    ends = PutNumber(ends, end, w);
  }
  return row;
}

RowCells::RowCells(std::initializer_list<std::string_view> texts) : RowCells(Pack(texts)) {}

RowCells::RowCells(const RowCells& other) {
  if (!other.bytes_) return;
  bytes_.reset(new char[other.Bytes()]);
  std::memcpy(bytes_.get(), other.bytes_.get(), other.Bytes());
}

std::size_t RowCells::size() const {
  return bytes_ ? GetNumber(bytes_.get() + 1, static_cast<std::size_t>(bytes_[0])) : 0;
}

std::size_t RowCells::Bytes() const {
  const std::size_t w = static_cast<std::size_t>(bytes_[0]), n = size();
  return 1 + (n + 1) * w + GetNumber(bytes_.get() + 1 + n * w, w);
}

std::string_view RowCells::View(std::size_t i) const {
  if (!bytes_) return {};
  const char* b = bytes_.get();
  const std::size_t w = static_cast<std::size_t>(b[0]), n = GetNumber(b + 1, w);
  if (i >= n) return {};
  const char* ends = b + 1 + w;
  const std::size_t start = i == 0 ? 0 : GetNumber(ends + (i - 1) * w, w);
  return std::string_view(ends + n * w + start, GetNumber(ends + i * w, w) - start);
}

std::vector<std::string> RowCells::ToVector() const {
  std::vector<std::string> texts;
  texts.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) texts.emplace_back(View(i));
  return texts;
}

bool RowCells::operator==(const RowCells& other) const {
  if (!bytes_ || !other.bytes_) return !bytes_ == !other.bytes_;
  return Bytes() == other.Bytes() && std::memcmp(bytes_.get(), other.bytes_.get(), Bytes()) == 0;
}

bool RowCells::operator==(const std::vector<std::string>& texts) const {
  if (texts.size() != size()) return false;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (View(i) != texts[i]) return false;
  return true;
}

void RowCellsBuilder::Grow(std::size_t n) {
  const std::size_t capacity = std::max(2 * capacity_, std::max<std::size_t>(size_ + n, 256));
  std::unique_ptr<char[]> texts(new char[capacity]);
  if (size_ > 0) std::memcpy(texts.get(), texts_.get(), size_);
  texts_ = std::move(texts);
  capacity_ = capacity;
}

RowCellsBuilder& RowCellsBuilder::AppendNumber(std::int64_t n) {
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, n);
  return Append(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
}

RowCellsBuilder& RowCellsBuilder::AppendFromCp1252(std::string_view cp1252) {
  plat::AssignFromCp1252(converted_, cp1252);
  return Append(converted_);
}

RowCells RowCellsBuilder::Finish() {
  RowCells row;
  if (!ends_.empty()) {
    char* ends = nullptr;
    row.bytes_ = Layout(size_, ends_.size(), ends);
    const std::size_t w = static_cast<std::size_t>(row.bytes_[0]);
    for (std::size_t end : ends_) ends = PutNumber(ends, end, w);
    if (size_ > 0) std::memcpy(ends, texts_.get(), size_);
  }
  size_ = 0;
  ends_.clear();
  return row;
}

}  // namespace views
