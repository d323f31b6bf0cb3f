// Data exchange of the editor's amount, percentage, quantity and date fields: the
// value shown with its unit, read back through the suite's amount and date
// rules; a text that cannot be read shows the German message and keeps the focus
// on the field.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/dialog.h"

class CDatum;

void ExchangeCents(plat::ui::DataExchange& dx, int id, std::int32_t& cents, const std::string& unit);
void ExchangeDate(plat::ui::DataExchange& dx, int id, CDatum& date);
