// Locale-free integer reading in the manner of atoi: leading blanks, an optional
// sign, then digits up to the first other character. Used by every text field
// that the system reads back as a number; and a number put into a message text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The value of the leading integer of the text, saturated to the int64 range;
// 0 when the text does not start with a number.
std::int64_t LeadingInt64(std::string_view text);

// As LeadingInt64, saturated to the int32 range.
std::int32_t LeadingInt(std::string_view text);

// The text with its first "%d" replaced by the number (a message of the string
// tables); unchanged when it has none.
std::string WithNumber(std::string text, std::int64_t n);
