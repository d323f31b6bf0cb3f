// Control texts of ints, dates and amounts.
#include "core/value_text.h"

#include "core/datum.h"
#include "core/int_text.h"
#include "core/money.h"

// Converts ints, dates and amounts to and from control text, leaving the parsing itself to
// helpers.
std::string IntUnitText(int value, const std::string& unit) { return std::to_string(value) + " " + unit; }

// Only the first 99 characters are looked at.
int IntFromUnitText(std::string_view text) { return LeadingInt(text.substr(0, 99)); }

bool DateFromText(std::string_view text, CDatum* date) {
  if (text.empty()) {
    // An empty text is a valid entry and clears the date.
    date->Clear();
    return true;
  }
  return date->Parse(text.substr(0, 63)) != 0;
}

std::string AmountText(std::int32_t cents, const std::string& unit) { return FormatCentsWith(cents, unit); }

bool AmountFromText(std::string_view text, std::int32_t* cents) { return ParseCents(text, cents); }
