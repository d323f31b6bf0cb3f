// Calendar date arithmetic, packing and the German text form.
#include "core/datum.h"

#include <array>

#include "core/int_text.h"
#include "platform/clock.h"

namespace {

// A two-digit year means the year ending in those digits within the hundred
// years from today's year - 79 to today's year + 20.
int ExpandYear(int y) {
  if (y >= 100) return y;
  // With today in 2025, last is 2045: 45 gives 2045, 30 gives 2030 and 46 gives 1946.
  const int last = plat::Now().year + 20;
  return last - ((last - y) % 100);
}

char Digit(int v) { return static_cast<char>('0' + v); }

}  // namespace

int DaysInMonth(int month, int year) {
  static const std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // This also keeps the table index below in range for months that are not real ones.
  if (month < 1 || month > 12) return 30;
  if (month == 2 && year % 4 == 0) return 29;
  return kLengths[static_cast<std::size_t>(month - 1)];
}

// The index counts from 0, unlike CDatum's month: 0 is Januar, and anything outside 0 to 11 gives
// an empty string.
std::string GetMonthName(int index) {
  static const std::array<const char*, 12> kNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                     "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  if (index < 0 || index > 11) return {};
  return kNames[static_cast<std::size_t>(index)];
}

// Cuts a day past the month's end, so 31.4. becomes 30.4., and leaves the other checks to
// SetChecked. The year may still have two digits here: adding whole hundreds does not change its
// remainder by 4.
int CDatum::Set(int d, int m, int y) {
  if (m >= 1 && m <= 12 && d > DaysInMonth(m, y)) d = DaysInMonth(m, y);
  return SetChecked(d, m, y);
}

// Takes any day up to 31 whatever the month, since GetDay shortens it on reading. Returns 0 and
// leaves the date unchanged when a value is out of range.
int CDatum::SetChecked(int d, int m, int y) {
  if (d < 1 || d > 31 || m < 1 || m > 12 || y < 0 || y > 2100) return 0;
  day = d;
  month = m;
  year = ExpandYear(y);
  return 1;
}

void CDatum::ClampDay(int d) {
  if (!IsSet()) return;
  const int len = DaysInMonth(month, year);
  day = d < 1 ? 1 : (d > len ? len : d);
}

// The stored day may exceed the month's length, because stepping months leaves it alone. A 31
// reads as 30 in April and as 31 again in May.
int CDatum::GetDay() const {
  const int len = DaysInMonth(month, year);
  return day > len ? len : day;
}

int CDatum::DaysInThisMonth() const { return IsSet() ? DaysInMonth(month, year) : 30; }

CDatum CDatum::Today() {
  const plat::LocalTime now = plat::Now();
  CDatum d;
  d.day = now.day;
  d.month = now.month;
  d.year = now.year;
  return d;
}

// Day, month and year take bits 0, 8 and 16 upward: 15.3.2024 gives 15 + 768 + 132644864 =
// 132645647. The stored day goes in unshortened.
std::int32_t CDatum::Pack() const {
  if (!IsSet()) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(day) + static_cast<std::uint32_t>(month) * 256u +
                                   static_cast<std::uint32_t>(year) * 65536u);
}

void CDatum::Unpack(std::int32_t value) {
  if (value == 0) {
    Clear();
    return;
  }
  SetChecked(value & 255, (value >> 8) & 255, value >> 16);
}

// "%02d.%02d.%04d" of day, month and year; the day of a set date is 1 .. 31.
std::string CDatum::Format() const {
  if (!IsSet()) return {};
  const int d = GetDay();
  // Each field must fit its fixed number of digits here; other values take the slower way below.
  if (month >= 0 && month <= 99 && year >= 0 && year <= 9999) {
    const char text[10] = {Digit(d / 10),     Digit(d % 10),         '.', Digit(month / 10),
                           Digit(month % 10), '.',                   Digit(year / 1000), Digit(year / 100 % 10),
                           Digit(year / 10 % 10), Digit(year % 10)};
    // The array has no closing zero, so the length is passed along.
    return std::string(text, sizeof text);
  }
  char text[40];
  char* end = PutPaddedInt(text, d, 2);
  *end++ = '.';
  end = PutPaddedInt(end, month, 2);
  *end++ = '.';
  end = PutPaddedInt(end, year, 4);
  return std::string(text, end);
}

// Reads day, month and an optional year, separated by dots or commas, from the first 10
// characters. Empty pieces are skipped, a missing year means the current one, and fewer than two
// pieces return 0 with the date unchanged.
int CDatum::Parse(std::string_view text) {
  text = text.substr(0, 10);
  std::array<std::string_view, 3> pieces;
  std::size_t count = 0;
  std::size_t start = 0;
  // The index runs one past the end so that the end of the text closes the last piece.
  for (std::size_t i = 0; i <= text.size() && count < pieces.size(); ++i) {
    if (i < text.size() && text[i] != '.' && text[i] != ',') continue;
    if (i > start) pieces[count++] = text.substr(start, i - start);
    start = i + 1;
  }
  if (count < 2) return 0;
  const int y = count == 3 ? LeadingInt(pieces[2]) : plat::Now().year;
  return Set(LeadingInt(pieces[0]), LeadingInt(pieces[1]), y);
}

// An unset date counts as valid.
int CDatum::IsValid() const {
  if (!IsSet()) return 1;
  const int d = GetDay();
  return d >= 1 && d <= 31 && month >= 1 && month <= 12 && year >= 0 && year <= 2100;
}

// Compares the days as GetDay reads them, so a stored 31 and a stored 30 in the same April are
// equal.
int CDatum::Compare(const CDatum& other) const {
  if (year != other.year) return year < other.year ? -1 : 1;
  if (month != other.month) return month < other.month ? -1 : 1;
  const int a = GetDay(), b = other.GetDay();
  return a == b ? 0 : (a < b ? -1 : 1);
}

int CDatum::Equals(const CDatum& other) const {
  // Two unset dates are equal whatever their fields hold; a set and an unset one never are.
  if (!IsSet() || !other.IsSet()) return IsSet() == other.IsSet();
  return Compare(other) == 0;
}

// An unset date is neither before nor after another.
int CDatum::IsBefore(const CDatum& other) const { return IsSet() && Compare(other) < 0; }

int CDatum::IsAfter(const CDatum& other) const { return IsSet() && Compare(other) > 0; }

void CDatum::NextMonth() {
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

void CDatum::PreviousMonth() {
  if (--month < 1) {
    month = 12;
    --year;
  }
}

void CDatum::AddDays(int n) {
  if (!IsSet()) return;
  int d = GetDay() + n;
  while (d > DaysInMonth(month, year)) {
    // The length of the month being left must come off before NextMonth: 30.1.2024 plus 35 days is
    // 65, then 34 in February, then 5 in March.
    d -= DaysInMonth(month, year);
    NextMonth();
  }
  day = d;
}

// The stored day stays as it is, so 31.1. plus one month reads as the last of February, and one
// more month gives 31.3.
void CDatum::AddMonthsYears(int months, int years) {
  if (!IsSet()) return;
  month += months;
  year += years;
  while (month > 12) {
    month -= 12;
    ++year;
  }
}

void CDatum::AddMonthsDays(int days, int months, int years) {
  if (!IsSet()) return;
  year += years;
  month += months;
  if (month > 12) {
    // Counting from 13 keeps December in its year: month 24 becomes 12 one year on, month 25
    // becomes 1 two years on.
    year += (month - 13) / 12 + 1;
    month = (month - 13) % 12 + 1;
  }
  if (days <= 0) return;
  // From here the day is counted on from its shortened value, which replaces the stored one.
  day = GetDay();
  for (int i = 0; i < days; ++i) {
    if (++day > DaysInMonth(month, year)) {
      day = 1;
      NextMonth();
    }
  }
}

void CDatum::Subtract(int days, int months, int years) {
  if (!IsSet()) return;
  year -= years;
  month -= months;
  if (month <= 0) {
    // Month 0 is December of the year before: 3 less 15 is -12, which gives December two years
    // back.
    year -= (-month) / 12 + 1;
    month = 12 - (-month) % 12;
  }
  if (days <= 0) return;
  int d = GetDay() - days;
  while (d <= 0) {
    PreviousMonth();
    // The length added is that of the month stepped into: 1.3.2024 less one day is 0, then 0 + 29
    // in February.
    d += DaysInMonth(month, year);
  }
  const int len = DaysInMonth(month, year);
  day = d > len ? len : d;
}

namespace {

// The days from 1.1. of the year 0 to the first of the month (1 .. 12) of a year
// from 0 on, by the rule of DaysInMonth: every year divisible by 4 is a leap year.
std::int64_t MonthStart(int month, int year) {
  static const std::array<int, 12> kBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // Counts the years divisible by 4 before this one, year 0 included: none for year 0, one for
  // years 1 to 4, two for year 5.
  const std::int64_t leap_years_before = (static_cast<std::int64_t>(year) + 3) / 4;
  const int leap_day = month > 2 && year % 4 == 0 ? 1 : 0;
  return 365 * static_cast<std::int64_t>(year) + leap_years_before + kBefore[static_cast<std::size_t>(month - 1)] + leap_day;
}

bool Countable(const CDatum& d) { return d.month >= 1 && d.month <= 12 && d.year >= 0; }

}  // namespace

// The months between are counted at once where both months are real ones;
// otherwise they are walked as the raw fields give them.
int CDatum::DaysSince(const CDatum& earlier) const {
  if (!IsSet() || !earlier.IsSet()) return 0;
  // Swapping puts the later month first, so the recursion goes one level deep. Within one month
  // the difference of the days carries the sign itself.
  if (earlier.year > year || (earlier.year == year && earlier.month > month)) return -earlier.DaysSince(*this);
  // For 1.3.2024 since 28.2.2024 the month starts lie 29 days apart, and 29 + 1 - 28 gives 2.
  if (Countable(*this) && Countable(earlier))
    return static_cast<int>(MonthStart(month, year) - MonthStart(earlier.month, earlier.year)) + GetDay() -
           earlier.GetDay();
  int sum = 0;
  CDatum walk = earlier;
  while (walk.year < year || walk.month < month) {
    // A month outside 1 to 12 counts as 30 days here, as DaysInMonth returns.
    sum += DaysInMonth(walk.month, walk.year);
    walk.NextMonth();
  }
  return sum + GetDay() - earlier.GetDay();
}
