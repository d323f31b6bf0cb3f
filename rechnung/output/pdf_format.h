// Byte-level pieces of the PDF file: decimal numbers and colour components
// written without the C locale, escaped string literals and ASCII85 data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pdf {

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
// The number of bytes that form takes, "~>" included.
std::size_t Ascii85Length(std::string_view bytes);

}  // namespace pdf
