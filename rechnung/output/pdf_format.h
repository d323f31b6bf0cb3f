// Byte-level pieces of the PDF file: decimal numbers and colour components
// written without the C locale, escaped string literals and ASCII85 data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pdf {

// "00" to "99", so that each division by 100 gives two digits.
inline constexpr char kDecimalPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline int DecimalLength(std::uint64_t v) {
  if (v < 10) return 1;
  if (v < 100) return 2;
  if (v < 1000) return 3;
  if (v < 10000) return 4;
  return 4 + DecimalLength(v / 10000);
}

// Writes the decimal digits of value at p (at most 20 bytes); returns the end.
inline char* PutDecimal(char* p, std::int64_t value) {
  std::uint64_t v = static_cast<std::uint64_t>(value);
  if (value < 0) {
    *p++ = '-';
    v = 0 - v;
  }
  char* const end = p + DecimalLength(v);
  char* q = end;
  for (; v >= 100; v /= 100) {
    q -= 2;
    std::memcpy(q, kDecimalPairs + v % 100 * 2, 2);
  }
  if (v >= 10) {
    std::memcpy(q - 2, kDecimalPairs + v * 2, 2);
  } else {
    q[-1] = static_cast<char>('0' + v);
  }
  return end;
}

// Writes text for a string literal at p (at most twice its size); returns the end.
char* PutEscaped(char* p, std::string_view text);

// Appends a decimal integer.
void AppendInt(std::string& out, std::int64_t value);
// Appends a non-negative number as ten digits with leading zeros (cross-reference offsets).
void AppendOffset(std::string& out, std::uint64_t value);
// Appends a colour component 0 ... 255 as a fraction with two decimals: 255 -> "1.00".
void AppendColorComponent(std::string& out, int component);
// Appends two upper-case hexadecimal digits.
void AppendHexByte(std::string& out, std::uint8_t value);

// Appends text for a string literal: backslash and both parentheses get a backslash before them.
void AppendEscaped(std::string& out, std::string_view text);

// Replaces out with the ASCII85 form of bytes, ended by "~>".
void Ascii85Encode(std::string& out, std::string_view bytes);
// Appends the same form to out.
void AppendAscii85(std::string& out, std::string_view bytes);
// The most bytes that form of n bytes takes.
constexpr std::size_t Ascii85Room(std::size_t n) { return n / 4 * 5 + 7; }
// Writes the same form at p, which has Ascii85Room bytes of room; returns the end.
char* PutAscii85(char* p, std::string_view bytes);
// The number of bytes that form takes, "~>" included.
std::size_t Ascii85Length(std::string_view bytes);

}  // namespace pdf
