// The month period shared by the journal and the payments view.
#include "views/liste/month_period.h"

#include <cstdio>

namespace {

std::string DayMonthYear(const CDatum& d) {
  char text[48];
  // GetMonth counts from 1 but GetMonthName is called with an index from 0, so December is passed
  // as 11.
  std::snprintf(text, sizeof text, "%d.%s %04d", d.GetDay(), GetMonthName(d.GetMonth() - 1).c_str(), d.GetYear());
  return text;
}

}  // namespace

namespace views {

void SetMonthPeriod(const CDatum& day, CDatum& von, CDatum& bis) {
  von = day;
  von.ClampDay(1);
  bis = von;
  // Day 31 is requested for each month; a shorter one ends on its own last day, as April does on
  // the 30th.
  bis.ClampDay(31);
}

void StepMonthPeriod(int delta, CDatum& von, CDatum& bis) {
  // Only the sign of delta counts: -3 moves one month just like -1.
  if (delta == 0) return;
  CDatum day = von;
  if (delta < 0) day.AddMonthsDays(0, 1, 0);
  else day.Subtract(0, 1, 0);
  SetMonthPeriod(day, von, bis);
}

}  // namespace views

std::string PeriodTitle(const std::string& name, const CDatum& von, const CDatum& bis) {
  return "<b>" + name + " " + DayMonthYear(von) + " - " + DayMonthYear(bis);
}
