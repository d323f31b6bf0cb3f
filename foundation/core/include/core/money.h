// Amounts: rounding doubles to cents, the text form of cents with the currency,
// and reading an amount typed by the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Rounds half away from zero at the third decimal: 0.125 -> 0.13, -0.125 -> -0.13.
double RoundCents(double x);

// Sets the process-wide currency text when one is given ("EUR" until then) and
// returns it.
std::string CurrencySuffix(const char* text = nullptr);

// "12.34 EUR", "0.05 EUR", "-0.05 EUR": at least one digit before the point, no
// thousands separators. Sums beyond the int32 range of one amount are shown the
// same way.
std::string FormatCents(std::int64_t cents);
std::string FormatCentsWith(std::int64_t cents, std::string_view suffix);

// Reads "12", "12.5", "12,05", ".5", "-0.05" as cents; a third and further
// decimals are ignored. false (cents unchanged) when the amount lies beyond the
// int32 range of cents.
bool ParseCents(std::string_view text, std::int32_t* cents);
