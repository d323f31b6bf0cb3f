// Fixes the clock at 15.12.2026 10:30 for the lifetime of the object.
#pragma once

#include "platform/clock.h"

class FixedToday {
 public:
  FixedToday() {
    plat::LocalTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 15;
    t.hour = 10;
    t.minute = 30;
    plat::SetFixedTime(&t);
  }
  ~FixedToday() { plat::SetFixedTime(nullptr); }
};
