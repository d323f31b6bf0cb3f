// Dialog data exchange of ints with a unit, dates and amounts between edit
// controls and members. Loading writes the value's text into the control;
// saving reads the text back. A date or amount that cannot be read shows the
// German message in the standard message box and fails the exchange, so the
// dialog stays open with the focus on the control and the member unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/dialog.h"

class CDatum;

// Out: "%d %s" of value and unit; in: the leading integer of the text (the unit is ignored).
void DDX_IntUnit(plat::ui::DataExchange& dx, int id, int& value, const std::string& unit);
// Out: the date's text ("" when unset); in: an empty text unsets it, any other must be a date.
void DDX_DateText(plat::ui::DataExchange& dx, int id, CDatum& date);
// Out: the cents with the unit ("12.34 EUR"); in: the amount of the text in cents.
void DDX_Cents(plat::ui::DataExchange& dx, int id, std::int32_t& cents, const std::string& unit);
// The same exchange as DDX_Cents (both names are used by the dialogs).
void DDX_Amount(plat::ui::DataExchange& dx, int id, std::int32_t& cents, const std::string& unit);
