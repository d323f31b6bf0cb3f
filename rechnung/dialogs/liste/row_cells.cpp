// The packed cells of a report-list row.
#include "dialogs/liste/row_cells.h"

#include <cstdint>
#include <cstring>

namespace views {
namespace {

constexpr std::size_t kNumber = sizeof(std::uint32_t);

// Numbers go in and out by memcpy, so the char buffer is never accessed through an integer
// pointer. n is cut to 32 bits, so the texts of a row must stay below 4 GiB in total.
void PutNumber(char* at, std::size_t n) {
  const auto v = static_cast<std::uint32_t>(n);
  std::memcpy(at, &v, kNumber);
}

}  // namespace

// Walks the texts twice, once to size the buffer and once to fill it. {"ab", "", "c"} gives the
// numbers 3, 2, 2, 3 and then "abc": 4 * 4 + 3 = 19 bytes.
template <class Texts>
RowCells RowCells::Pack(const Texts& texts) {
  RowCells row;
  std::size_t total = 0, count = 0;
  for (std::string_view t : texts) total += t.size(), ++count;
  if (count == 0) return row;
  row.bytes_.reset(new char[(count + 1) * kNumber + total]);
  PutNumber(row.bytes_.get(), count);
  char* end = row.bytes_.get() + kNumber;
  char* text = end + count * kNumber;
  std::size_t at = 0;
  for (std::string_view t : texts) {
    // An empty view may carry a null pointer, which memcpy must not get even for zero bytes.
    if (!t.empty()) std::memcpy(text + at, t.data(), t.size());
    at += t.size();
    PutNumber(end, at);
    end += kNumber;
  }
  return row;
}

RowCells::RowCells(std::initializer_list<std::string_view> texts) : RowCells(Pack(texts)) {}

RowCells::RowCells(const std::vector<std::string>& texts) : RowCells(Pack(texts)) {}

// The buffer holds offsets and no pointers, so a bytewise copy is a complete row.
RowCells::RowCells(const RowCells& other) {
  if (!other.bytes_) return;
  bytes_.reset(new char[other.Bytes()]);
  std::memcpy(bytes_.get(), other.bytes_.get(), other.Bytes());
}

std::size_t RowCells::Number(std::size_t at) const {
  std::uint32_t v;
  std::memcpy(&v, bytes_.get() + at * kNumber, kNumber);
  return v;
}

std::size_t RowCells::size() const { return bytes_ ? Number(0) : 0; }

// Needs a buffer, since Number reads through bytes_ unchecked. The last cell's end, Number(n), is
// also the length of all texts.
std::size_t RowCells::Bytes() const {
  const std::size_t n = size();
  return (n + 1) * kNumber + Number(n);
}

// Number 0 is the count, number i + 1 where cell i ends.
std::string_view RowCells::View(std::size_t i) const {
  const std::size_t n = size();
  if (i >= n) return {};
  // Cell 0 starts at 0 by rule, because Number(0) is the count and not an end.
  const std::size_t start = i == 0 ? 0 : Number(i);
  return std::string_view(bytes_.get() + (n + 1) * kNumber + start, Number(i + 1) - start);
}

std::vector<std::string> RowCells::ToVector() const {
  std::vector<std::string> texts;
  texts.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) texts.emplace_back(View(i));
  return texts;
}

bool RowCells::operator==(const std::vector<std::string>& texts) const {
  // View gives an empty text beyond the last cell, so without this check extra empty texts would
  // compare equal.
  if (texts.size() != size()) return false;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (View(i) != texts[i]) return false;
  return true;
}

}  // namespace views
