// Reading runs of decimal digits out of bank files without ever overflowing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Number of digits at the start of the text.
std::size_t DigitRunLength(std::string_view text);

// The value of the digits at the start of the text (0 when there are none);
// nothing when the value exceeds the int32 range.
std::optional<std::int32_t> LeadingDigits(std::string_view text);
