// Test fixture that fixes "today" at 1 June 2026, so that two-digit years fall
// into a known window (1947 .. 2046).
#pragma once

#include <gtest/gtest.h>

#include "platform/clock.h"

class FixedToday : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::LocalTime t;
    t.year = 2026;
    t.month = 6;
    t.day = 1;
    t.hour = 12;
    plat::SetFixedTime(&t);
  }
  void TearDown() override { plat::SetFixedTime(nullptr); }
};
