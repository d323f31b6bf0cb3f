// Locale-free integer texts. Reading in the manner of atoi: leading blanks, an
// optional sign, then digits up to the first other character; used by every text
// field that the system reads back as a number. Writing with printf's zero
// padding, for the dates and amounts of every list row; and a number put into a
// message text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The value of the leading integer of the text, saturated to the int64 range;
// 0 when the text does not start with a number.
std::int64_t LeadingInt64(std::string_view text);

// As LeadingInt64, saturated to the int32 range.
std::int32_t LeadingInt(std::string_view text);

// Writes the value as printf's "%0*d" does with that width (the sign counts
// toward it) and returns the end. Needs room for max(width, 20) characters.
char* PutPaddedInt(char* out, std::int64_t value, int width);

// The text with its first "%d" replaced by the number (a message of the string
// tables); unchanged when it has none.
std::string WithNumber(std::string text, std::int64_t n);
