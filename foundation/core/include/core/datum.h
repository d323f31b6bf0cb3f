// The calendar date of every record and view: day, month, year, all 0 for "no
// date". Stored packed as day + month * 256 + year * 65536; shown as dd.mm.yyyy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Length of a month (1..12); February has 29 days in every year divisible by 4.
// 30 for a month outside 1..12.
int DaysInMonth(int month, int year);

// "Januar" .. "Dezember" for 0..11; empty otherwise.
std::string GetMonthName(int index);

class CDatum {
 public:
  CDatum() = default;
  CDatum(int d, int m, int y) { Set(d, m, y); }

  // Clamps the day to the month's length, then needs day 1..31, month 1..12 and
  // year 0..2100 (else 0, unchanged). A year below 100 is the year ending in those
  // digits within today's year - 79 .. today's year + 20.
  int Set(int d, int m, int y);
  // As Set without clamping the day.
  int SetChecked(int d, int m, int y);
  // The day becomes d, kept within 1 and the month's length; nothing when unset.
  void ClampDay(int d);
  void Clear() { day = month = year = 0; }

  bool IsSet() const { return day > 0; }
  // The day, at most the length of its month (31 in a 30-day month reads 30).
  int GetDay() const;
  int GetMonth() const { return month; }
  int GetYear() const { return year; }
  int DaysInThisMonth() const;

  static CDatum Today();

  std::int32_t Pack() const;
  // 0 gives the unset date; another value that SetChecked refuses leaves it as is.
  void Unpack(std::int32_t value);

  std::string Format() const;
  // "d.m[.y]" (either "." or ","); 0 when the text is not a date (unchanged).
  int Parse(std::string_view text);
  int IsValid() const;

  int Equals(const CDatum& other) const;
  int Differs(const CDatum& other) const { return Equals(other) ? 0 : 1; }
  int IsBefore(const CDatum& other) const;
  int IsAfter(const CDatum& other) const;
  int IsNotBefore(const CDatum& other) const { return IsBefore(other) ? 0 : 1; }
  int IsNotAfter(const CDatum& other) const { return IsAfter(other) ? 0 : 1; }

  // The adders and DaysSince leave an unset date alone (DaysSince gives 0).
  void AddDays(int n);
  void AddMonthsYears(int months, int years);
  void AddMonthsDays(int days, int months, int years);
  void Subtract(int days, int months, int years);
  int DaysSince(const CDatum& earlier) const;

  // Raw fields: a day may exceed its month's length after AddMonthsDays.
  int day = 0;
  int month = 0;
  int year = 0;

 private:
  int Compare(const CDatum& other) const;
  void NextMonth();
  void PreviousMonth();
};
