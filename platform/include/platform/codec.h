// Text codec and case folding: UTF-8 in memory, Windows-1252 in every byte format
// the suite reads or writes. One place converts, one place folds case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// UTF-8 -> Windows-1252. A character that 1252 lacks, and every byte of invalid
// UTF-8, becomes "?". Each character of the input gives exactly one byte.
std::string ToCp1252(std::string_view utf8);

// Windows-1252 -> UTF-8. The five bytes 1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control characters of the same value.
std::string FromCp1252(std::string_view cp1252);
// The same into an existing string, reusing its storage.
void AssignFromCp1252(std::string& utf8, std::string_view cp1252);

// Number of characters (code points; an invalid byte counts as one), which is the
// length the text has in 1252.
std::size_t CharCount(std::string_view utf8);

// The first n characters of a UTF-8 text; never splits a character.
std::string CutChars(std::string_view utf8, std::size_t n);
// The length in bytes of those n characters.
std::size_t CutCharsLength(std::string_view utf8, std::size_t n);

// UTF-8 -> 1252 cut to at most n bytes: the form a fixed-width text field stores.
std::string ToCp1252Cut(std::string_view utf8, std::size_t n);
// The same written to out (room for n bytes); returns the number of bytes.
std::size_t ToCp1252Into(std::string_view utf8, char* out, std::size_t n);

// Case of one 1252 byte: A-Z and the Latin-1 letters (umlauts, accented letters),
// plus the 1252 pairs S/s caron, Z/z caron, OE/oe and Y diaeresis.
unsigned char Lower1252(unsigned char c);
unsigned char Upper1252(unsigned char c);

// Case of a UTF-8 text by the same rule; characters outside 1252 stay as they are.
std::string ToLower(std::string_view utf8);
std::string ToUpper(std::string_view utf8);

// Comparison without regard to case (by the folding above): <0, 0, >0.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace plat
