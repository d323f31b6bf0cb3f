// Number and string formatting of the PDF writer.
#include "output/pdf_format.h"

#include <algorithm>
#include <cstring>

#include "output/pdf_operator_writer.h"

namespace pdf {

void AppendInt(std::string& out, std::int64_t value) {
  char buf[24];
  out.append(buf, PutDecimal(buf, value));
}

void AppendOffset(std::string& out, std::uint64_t value) {
  char buf[24];
  auto len = static_cast<std::size_t>(PutDecimal(buf, static_cast<std::int64_t>(value)) - buf);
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

void AppendEscaped(std::string& out, std::string_view text) { OperatorWriter(out).Escaped(text); }

namespace {

bool NeedsBackslash(char c) { return c == '\\' || c == '(' || c == ')'; }

// Whether one of the eight bytes is b: a byte of word ^ b is zero.
bool HasByte(std::uint64_t word, char b) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(b));
  return ((x - kOnes) & ~x & (kOnes * 0x80)) != 0;
}

bool HasBackslashed(std::uint64_t word) { return HasByte(word, '\\') || HasByte(word, '(') || HasByte(word, ')'); }

}  // namespace

// Eight bytes at a time are copied whole while none of them takes a backslash.
char* PutEscaped(char* p, std::string_view text) {
  const char* s = text.data();
  std::size_t n = text.size();
  while (n > 0) {
    if (n >= 8) {
      std::uint64_t word;
      std::memcpy(&word, s, 8);
      if (!HasBackslashed(word)) {
        std::memcpy(p, s, 8);
        p += 8;
        s += 8;
        n -= 8;
        continue;
      }
    }
    const std::size_t k = std::min<std::size_t>(n, 8);
    for (std::size_t i = 0; i < k; ++i) {
      if (NeedsBackslash(s[i])) *p++ = '\\';
      *p++ = s[i];
    }
    s += k;
    n -= k;
  }
  return p;
}

}  // namespace pdf
