// The text helpers of the DTAUS payment-file format: fixed-width fields, control
// sums of any length added as decimal strings, the restricted character set and
// the digits of an amount.
#pragma once

#include <string>
#include <string_view>

// Copies exactly width bytes into buffer (no terminator): an empty text is width
// fill characters; otherwise a right-aligned field is the fill repeated before the
// text, a left-aligned one the text followed by the fill; a longer text is cut to
// its first width characters.
void PadField(char* buffer, std::string_view text, int width, bool right_aligned, char fill);

// Adds the decimal digits of addend to sum, from the right with carry. The result
// has no leading zeros (empty for zero). A character that is not a digit counts 0.
void AddDecimalStrings(std::string& sum, std::string_view addend);

// Maps Windows-1252 bytes to the DTAUS character set in place: a-z become A-Z;
// A-Z, 0-9, blank, "$%&*+,-./", CR and LF stay; the umlauts become A, O, U and
// sharp s becomes S; every other byte becomes a blank.
void ConvertCharset(std::string& bytes);

// The digits of an amount rounded to cents as "%.2f" would show it without point
// and sign (12.34 gives "1234", 0.05 gives "005"). An amount too large for any field
// (or not a number) gives 18 nines.
std::string AmountDigits(double amount);
