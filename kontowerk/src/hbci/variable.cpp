// Named HBCI values and the release-character escaping.
#include "hbci/variable.h"

#include <charconv>
#include <limits>

#include "hbci/mem_file.h"
#include "platform/codec.h"

namespace {

// Holds a value as text or as bytes and converts it to and from its form in a message. Setting one
// form wipes the other, and kind_ says which one counts. Text is protected by release characters,
// while binary data goes out raw behind its length. Temporary copies that may hold a secret are
// wiped before they are released.
bool IsSpecial(char c) { return c == '?' || c == '+' || c == ':' || c == '\'' || c == '@'; }

}  // namespace

std::string HbciEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (IsSpecial(c)) out += '?';
    out += c;
  }
  return out;
}

std::string HbciUnescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '?' && i + 1 < text.size() && IsSpecial(text[i + 1])) ++i;
    out += text[i];
  }
  return out;
}

int32_t HbciTextToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Stops long digit runs before the 64-bit value can overflow. The + 1 lets 2147483648 through,
    // which with a minus sign is still a valid int32; the clamps below handle the rest.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) break;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

WipedBytes HbciEscape1252(std::string_view utf8) {
  std::string bytes = plat::ToCp1252(utf8);
  WipedBytes out;
  // Twice the length is the worst case, with every byte escaped, so the buffer need not grow while
  // it is filled.
  out.Reserve(bytes.size() * 2);
  for (char c : bytes) {
    if (IsSpecial(c)) out += '?';
    out += c;
  }
  WipeString(bytes);
  return out;
}

bool FitsCp1252(std::string_view utf8) {
  std::string bytes = plat::ToCp1252(utf8);
  std::string back = plat::FromCp1252(bytes);
  // A character that 1252 lacks does not survive the way there and back, so the two texts differ.
  const bool same = back == utf8;
  WipeString(bytes);
  WipeString(back);
  return same;
}

void CHbciVariable::SetText(std::string_view text) {
  WipeString(binary_);
  text_ = text;
  kind_ = kText;
}

void CHbciVariable::SetInt(int32_t value) {
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  SetText(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

void CHbciVariable::AddInt(int32_t n) {
  // Text without a leading number counts as 0: adding 1 to "41" gives "42", to an empty text "1".
  SetInt(static_cast<int32_t>(int64_t{n} + IntValue()));
}

void CHbciVariable::SetUnescaped(std::string_view escaped) { SetText(HbciUnescape(escaped)); }

bool CHbciVariable::SetBinary(MemFile& file, std::size_t n) {
  // Checked before anything is read, so on failure the file position stays where it was as well.
  if (file.Remaining() < n) return false;
  std::string bytes(n, '\0');
  file.Read(bytes.data(), n);
  SetBinary(bytes);
  WipeString(bytes);
  return true;
}

void CHbciVariable::SetBinary(std::string_view bytes) {
  WipeString(text_);
  binary_ = bytes;
  kind_ = kBinary;
}

// Name and element number are kept, so a stored variable can still be found; Free drops them too.
void CHbciVariable::Clear() {
  WipeString(text_);
  WipeString(binary_);
  kind_ = kText;
}

void CHbciVariable::MakeUnset() {
  Free();
  // Must come after Free, which sets the kind to text by way of Clear.
  kind_ = kUnset;
}

void CHbciVariable::Free() {
  Clear();
  name_.clear();
  element_ = 0;
}

int CHbciVariable::WriteEncoded(MemFile& file) const {
  // An empty value writes no mark at all, as the segment reader rejects a length of 0. Three bytes
  // abc go out as "@3@abc".
  if (kind_ != kBinary || binary_.empty()) return 0;
  char buf[16];
  auto res = std::to_chars(buf, buf + sizeof buf, binary_.size());
  file.Write("@");
  file.Write(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
  file.Write("@");
  file.Write(binary_);
  return 1;
}

void CHbciVariable::WriteBinary(MemFile& file) const {
  if (kind_ == kBinary) file.Write(binary_);
}

void CHbciVariable::CopyBinaryTo(MemFile& file) const {
  // Emptied first, so the file holds just this value, or nothing when the variable is not binary.
  file.Clear();
  WriteBinary(file);
}
