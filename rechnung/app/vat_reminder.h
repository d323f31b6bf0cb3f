// The one-time reminder of the VAT change of 2007 (message 287): shown at the
// first start after 31.12.2006 while the full rate is still 16.00 %, and never
// again for that data folder.
#pragma once

#include <cstdint>

#include "core/datum.h"

// Whether the reminder is due for that day, full rate (hundredths of a percent)
// and value of "MwStUmstellung".
bool VatReminderDue(const CDatum& today, std::int32_t full_rate, std::int32_t shown_flag);
// Checks today's date and the settings; when due, sets "MwStUmstellung" to 1 first,
// then shows the message. True when it was shown.
bool RunVatReminder();
