// Overflow-safe reading of digit runs.
#include "statements/digit_run.h"

#include <limits>

// Counts or evaluates the digits at the head of a text, stopping at the first other character.
std::size_t DigitRunLength(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n;
}

std::optional<std::int32_t> LeadingDigits(std::string_view text) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int32_t value = 0;
  for (std::size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    // Tested before multiplying, so the next line cannot overflow: after 214748364 a 7 still
    // passes, an 8 does not.
    if (value > (kMax - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}
