// The text side of moving ints, dates and amounts between edit controls and
// members: what a control shows for a value and how its text is read back. The
// dialog data exchange of the UI layer calls these and, when reading fails,
// shows the message below and keeps the focus on the control.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CDatum;

inline constexpr const char* kInvalidDateMessage = "Bitte geben Sie ein gültiges Datum ein.";
inline constexpr const char* kInvalidAmountMessage = "Bitte geben Sie einen gültigen Betrag ein.";

// "%d %s" of value and unit.
std::string IntUnitText(int value, const std::string& unit);
// The integer value of the text (at most its first 99 characters); the unit after
// the number is ignored.
int IntFromUnitText(std::string_view text);

// An empty text makes the date unset; any other text (at most 63 characters are
// read) must be a date. false when it is not (the date is then unchanged).
bool DateFromText(std::string_view text, CDatum* date);

// The amount as the control shows it: FormatCentsWith(cents, unit).
std::string AmountText(std::int32_t cents, const std::string& unit);
// ParseCents; false (cents unchanged) for an amount beyond the int32 range.
bool AmountFromText(std::string_view text, std::int32_t* cents);
