// Locale-free integer reading and writing.
#include "core/int_text.h"

#include <limits>

// Reads the integer at the start of a text and writes integers as digits. Parsing stops at the
// first character that does not fit, yields 0 without digits and clamps to the type's limits
// instead of failing. LeadingInt relies on that clamping when it narrows the result to 32 bits.
std::int64_t LeadingInt64(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // Tested before multiplying, so value cannot overflow. The digits of the smallest int64 end
    // here too and still give the right result.
    if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

std::int32_t LeadingInt(std::string_view text) {
  const std::int64_t v = LeadingInt64(text);
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

char* PutPaddedInt(char* out, std::int64_t value, int width) {
  char digits[20];
  int n = 0;
  // Negated as unsigned, because the smallest int64 has no positive counterpart.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) {
    *out++ = '-';
    // The sign counts towards the width: -5 with width 3 gives "-05".
    --width;
  }
  for (int pad = width - n; pad > 0; --pad) *out++ = '0';
  while (n > 0) *out++ = digits[--n];
  // Points just past the last character; no terminator is written.
  return out;
}

std::string WithNumber(std::string text, std::int64_t n) {
  const std::size_t at = text.find("%d");
  // Replaces only the first "%d"; text without one is returned unchanged.
  if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
  return text;
}
