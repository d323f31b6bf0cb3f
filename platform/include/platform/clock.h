// Wall clock of the local time zone, with an override so tests can fix "today".
#pragma once

namespace plat {

struct LocalTime {
  int year = 0;    // e.g. 2026
  int month = 0;   // 1-12
  int day = 0;     // 1-31
  int hour = 0;    // 0-23
  int minute = 0;  // 0-59
  int second = 0;  // 0-59
  int weekday = 0; // 0 = Sunday
};

// The current local date and time, or the fixed value while one is set.
LocalTime Now();

// Fixes the clock at the given value (weekday is recomputed); nullptr releases it.
void SetFixedTime(const LocalTime* fixed);

}  // namespace plat
