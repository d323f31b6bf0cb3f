// The month period of the views that list one period at a time: its first
// and last day, the stepper's move by a month and the period title.
#pragma once

#include <string>

#include "core/datum.h"

namespace views {

// The month of the day, from its first to its last day.
void SetMonthPeriod(const CDatum& day, CDatum& von, CDatum& bis);
// The stepper: a negative delta moves to the following month, a positive one to
// the month before; zero keeps the period as it is.
void StepMonthPeriod(int delta, CDatum& von, CDatum& bis);

}  // namespace views

// "<b>%s %d.%s %04d - %d.%s %04d" of a name and a period.
std::string PeriodTitle(const std::string& name, const CDatum& von, const CDatum& bis);
