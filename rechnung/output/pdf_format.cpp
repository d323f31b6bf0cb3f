// Number, string and ASCII85 formatting of the PDF writer.
#include "output/pdf_format.h"

#include <bit>
#include <charconv>
#include <cstring>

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

namespace {

std::uint32_t BigEndian32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
  return v;
}

// The five digits of a group, most significant first.
void PutDigits(char* p, std::uint32_t group) {
  for (int k = 4; k >= 0; --k) {
    p[k] = static_cast<char>('!' + group % 85);
    group /= 85;
  }
}

}  // namespace

void Ascii85Encode(std::string& out, std::string_view bytes) {
  out.clear();
  AppendAscii85(out, bytes);
}

// Groups of four bytes are read as one big-endian word and written straight
// into room made beforehand; a group of four zeros is "z".
void AppendAscii85(std::string& out, std::string_view bytes) {
  const std::size_t start = out.size();
  out.resize(start + bytes.size() / 4 * 5 + 7);
  char* p = out.data() + start;
  const char* in = bytes.data();
  const std::size_t full = bytes.size() / 4 * 4;
  for (std::size_t i = 0; i < full; i += 4) {
    const std::uint32_t group = BigEndian32(in + i);
    if (group == 0) {
      *p++ = 'z';
      continue;
    }
    PutDigits(p, group);
    p += 5;
  }
  if (const std::size_t n = bytes.size() - full; n > 0) {
    char last[4] = {};
    std::memcpy(last, in + full, n);
    char digits[5];
    PutDigits(digits, BigEndian32(last));
    std::memcpy(p, digits, n + 1);
    p += n + 1;
  }
  *p++ = '~';
  *p++ = '>';
  out.resize(static_cast<std::size_t>(p - out.data()));
}

std::size_t Ascii85Length(std::string_view bytes) {
  const std::size_t full = bytes.size() / 4 * 4;
  std::size_t zero_groups = 0;
  for (std::size_t i = 0; i < full; i += 4) zero_groups += BigEndian32(bytes.data() + i) == 0 ? 1 : 0;
  const std::size_t rest = bytes.size() - full;
  return full / 4 * 5 - zero_groups * 4 + (rest > 0 ? rest + 1 : 0) + 2;
}

}  // namespace pdf
