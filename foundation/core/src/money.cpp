// Cent rounding, amount texts and amount parsing, all locale-free.
#include "core/money.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/int_text.h"

namespace {

// Converts amounts between doubles, cent counts and text without consulting the locale. Formatting
// without an explicit suffix reads one process-wide string, which CurrencySuffix replaces when
// given a text. Parsing splits the text at its separator and checks the range twice: the whole
// part before it is multiplied by 100, and the sum before it is stored.
std::string& Currency() {
  static std::string currency = "EUR";
  return currency;
}

// Digits past the second are dropped, not rounded, and a lone digit counts as tens: "5" gives 50,
// "05" gives 5 and "129" gives 12.
int FractionCents(std::string_view after) {
  int digits = 0, value = 0;
  for (char c : after) {
    if (c < '0' || c > '9' || digits == 2) break;
    value = value * 10 + (c - '0');
    ++digits;
  }
  return digits == 1 ? value * 10 : value;
}

}  // namespace

// Halves go away from zero, judged on truncated thousandths: 1.125 becomes 1125, then 1130, then
// 113 cents, so 1.13.
double RoundCents(double x) {
  double t = std::trunc(x * 1000.0);
  t += t >= 0 ? 5.0 : -5.0;
  return std::trunc(t / 10.0) * 0.01;
}

std::string CurrencySuffix(const char* text) {
  if (text) Currency() = text;
  return Currency();
}

std::string FormatCents(std::int64_t cents) { return FormatCentsWith(cents, Currency()); }

// "%03d" of the cents ("%04d" when negative) with a point before the last two
// digits, a blank and the suffix. The number is written backwards from its last
// digit before the suffix, and the whole text made in one piece.
std::string FormatCentsWith(std::int64_t cents, std::string_view suffix) {
  // Negating in unsigned arithmetic also gives the magnitude of the smallest int64, which has no
  // positive counterpart.
  std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char text[64];
  // Only 32 bytes lie behind end, so a longer suffix is appended to the text made with an empty
  // one, which already ends in the blank.
  if (suffix.size() > sizeof text - 32) return FormatCentsWith(cents, "") + std::string(suffix);
  char* const end = text + 32;
  std::memcpy(end, suffix.data(), suffix.size());
  char* start = end;
  *--start = ' ';
  *--start = static_cast<char>('0' + magnitude % 10);
  *--start = static_cast<char>('0' + magnitude / 10 % 10);
  *--start = '.';
  magnitude /= 100;
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (cents < 0) *--start = '-';
  return std::string(start, static_cast<std::size_t>(end - start) + suffix.size());
}

bool ParseCents(std::string_view text, std::int32_t* cents) {
  const char sep = text.find('.') != std::string_view::npos ? '.' : ',';
  const std::size_t at = text.find(sep);
  std::int64_t result;
  if (at == std::string_view::npos) {
    result = LeadingInt64(text);
    if (result > std::numeric_limits<std::int32_t>::max() / 100 || result < std::numeric_limits<std::int32_t>::min() / 100)
      return false;
    result *= 100;
  } else {
    const std::string_view before = text.substr(0, at);
    const std::int64_t whole = LeadingInt64(before);
    if (whole > std::numeric_limits<std::int32_t>::max() / 100 || whole < std::numeric_limits<std::int32_t>::min() / 100)
      return false;
    const int fraction = FractionCents(text.substr(at + 1));
    // The whole part of "-0,50" is 0 and has lost its sign, so the minus is looked for in the
    // text; the result is -50.
    const bool negative = whole < 0 || before.find('-') != std::string_view::npos;
    result = negative ? whole * 100 - fraction : whole * 100 + fraction;
  }
  // A whole part of 21474836 passes the first check, but with 48 cents it exceeds int32 by one and
  // is refused here, leaving *cents untouched.
  if (result > std::numeric_limits<std::int32_t>::max() || result < std::numeric_limits<std::int32_t>::min()) return false;
  *cents = static_cast<std::int32_t>(result);
  return true;
}
