// Number, string and ASCII85 formatting of the PDF writer.
#include "output/pdf_format.h"

#include <charconv>

namespace pdf {

void AppendInt(std::string& out, std::int64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

void AppendOffset(std::string& out, std::uint64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  auto len = static_cast<std::size_t>(res.ptr - buf);
  if (len < 10) out.append(10 - len, '0');
  out.append(buf, len);
}

void AppendColorComponent(std::string& out, int component) {
  if (component < 0) component = 0;
  if (component > 255) component = 255;
  int v = (component * 1000 / 256 + 5) / 10;  // hundredths, 0 ... 100
  AppendInt(out, v / 100);
  out += '.';
  out += static_cast<char>('0' + v % 100 / 10);
  out += static_cast<char>('0' + v % 10);
}

void AppendHexByte(std::string& out, std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[value >> 4];
  out += kDigits[value & 0xF];
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\\' || c == '(' || c == ')') out += '\\';
    out += c;
  }
}

void Ascii85Encode(std::string& out, std::string_view bytes) {
  out.clear();
  out.reserve(bytes.size() / 4 * 5 + 7);
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t n = bytes.size() - i < 4 ? bytes.size() - i : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint32_t byte = k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u;
      group = group << 8 | byte;
    }
    i += n;
    if (n == 4 && group == 0) {
      out += 'z';
      continue;
    }
    char digits[5];
    for (int k = 4; k >= 0; --k) {
      digits[k] = static_cast<char>('!' + group % 85);
      group /= 85;
    }
    out.append(digits, n + 1);
  }
  out += "~>";
}

}  // namespace pdf
