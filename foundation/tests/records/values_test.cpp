// Date, time of day, amounts and text splitting.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/datum.h"
#include "core/money.h"
#include "core/split_string.h"
#include "core/uhrzeit.h"
#include "core/value_text.h"
#include "fixed_today.h"

// Rows without a year take it from the fixed day, in 2026. The two-digit year 46 still falls into
// 20xx, 47 into 19xx. Days beyond the month's end are cut back (31.2 gives the 28th), while day 0,
// month 13, a lone day and the year 2101 are refused.
TEST(Datum, ParseTable) {
  FixedToday today;
  const struct {
    const char* text;
    int ok;
    const char* shown;
  } cases[] = {
      {"29.02.2100", 1, "29.02.2100"}, {"29.2.2001", 1, "28.02.2001"}, {"31.2", 1, "28.02.2026"},
      {"1.5.7", 1, "01.05.2007"},      {"1.5.99", 1, "01.05.1999"},    {"15,12,26", 1, "15.12.2026"},
      {"1.1.46", 1, "01.01.2046"},     {"1.1.47", 1, "01.01.1947"},    {"1..3.2005", 1, "01.03.2005"},
      {"15.13.2005", 0, ""},           {"12", 0, ""},                  {"", 0, ""},
      {"1.1.2101", 0, ""},             {"0.1.2005", 0, ""},
  };
  for (const auto& c : cases) {
    CDatum d;
    EXPECT_EQ(d.Parse(c.text), c.ok) << c.text;
    EXPECT_EQ(d.Format(), c.shown) << c.text;
  }
}

TEST(Datum, SetClampsAndExpandsYears) {
  FixedToday today;
  CDatum d;
  EXPECT_EQ(d.Set(15, 13, 2005), 0);
  EXPECT_FALSE(d.IsSet());
  EXPECT_EQ(d.Set(31, 4, 5), 1);
  EXPECT_EQ(d.Format(), "30.04.2005");
  EXPECT_EQ(d.Set(1, 1, 21), 1);
  EXPECT_EQ(d.Format(), "01.01.2021");
  // SetChecked keeps day 31 in the field; the cut to April's 30 days happens when GetDay reads it.
  EXPECT_EQ(d.SetChecked(31, 4, 2005), 1);
  EXPECT_EQ(d.day, 31);
  EXPECT_EQ(d.GetDay(), 30);
}

// The text is "%02d.%02d.%04d" of the day as read (at most the month's length)
// and the raw month and year, whatever they hold.
TEST(Datum, FormatIsThePrintfForm) {
  const struct {
    int day, month, year;
  } cases[] = {
      {1, 1, 2025},  {31, 12, 9999}, {31, 4, 2005},  {29, 2, 2100}, {30, 2, 2001}, {5, 6, 7},
      {9, 0, 2000},  {9, 13, 2000},  {9, 100, 2000}, {9, -1, 2000}, {9, 1, 0},     {9, 1, 10000},
      {9, 1, -3},    {9, 1, -12345}, {31, 99, 99},   {12, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    CDatum d;
    // Assigned directly, since Set refuses a month such as 13 and would leave nothing to format.
    d.day = c.day;
    d.month = c.month;
    d.year = c.year;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%02d.%02d.%04d", d.GetDay(), c.month, c.year);
    EXPECT_EQ(d.Format(), expected) << c.day << " " << c.month << " " << c.year;
  }
}

// An unset date is neither before nor after another, so a 0 from one comparison does not imply the
// other. It counts as valid, reports 30 days for its month and stays unset through the four
// arithmetic calls below.
TEST(Datum, UnsetDate) {
  CDatum unset, some(1, 3, 2004);
  EXPECT_EQ(unset.Format(), "");
  EXPECT_EQ(unset.Pack(), 0);
  EXPECT_EQ(unset.IsBefore(some), 0);
  EXPECT_EQ(unset.IsAfter(some), 0);
  EXPECT_EQ(unset.IsValid(), 1);
  EXPECT_EQ(unset.DaysInThisMonth(), 30);
  EXPECT_EQ(unset.Equals(CDatum()), 1);
  EXPECT_EQ(unset.Equals(some), 0);
  EXPECT_EQ(unset.DaysSince(some), 0);
  unset.AddDays(3);
  unset.AddMonthsDays(2, 1, 0);
  unset.Subtract(1, 1, 1);
  unset.AddMonthsYears(1, 1);
  EXPECT_FALSE(unset.IsSet());
}

TEST(Datum, PackRoundTrip) {
  CDatum d(24, 12, 2005), back;
  // Day in the lowest byte, month in the next, year from bit 16 up: the same layout as the four
  // bytes of a date in a record stream.
  EXPECT_EQ(d.Pack(), 24 + 12 * 256 + 2005 * 65536);
  back.Unpack(d.Pack());
  EXPECT_TRUE(back.Equals(d));
  back.Unpack(13 * 256 + 2005 * 65536 + 1);  // month 13: refused, unchanged
  EXPECT_TRUE(back.Equals(d));
  back.Unpack(0);
  EXPECT_FALSE(back.IsSet());
}

TEST(Datum, Arithmetic) {
  CDatum d(31, 1, 2005);
  // The arguments are days, then months, despite the name. The month moves but day 31 stays
  // stored, so 31.02.2005 is read as the 28th.
  d.AddMonthsDays(0, 1, 0);
  EXPECT_EQ(d.day, 31);
  EXPECT_EQ(d.Format(), "28.02.2005");

  CDatum s(15, 1, 2005);
  s.Subtract(0, 13, 0);
  EXPECT_EQ(s.Format(), "15.12.2003");

  CDatum e(31, 12, 2005);
  e.AddDays(1);
  EXPECT_EQ(e.Format(), "01.01.2006");

  CDatum m(28, 2, 2005);
  m.AddMonthsDays(2, 11, 0);  // 28.01.2006 + 2 days
  EXPECT_EQ(m.Format(), "30.01.2006");

  CDatum b(2, 3, 2004);
  b.Subtract(3, 0, 0);
  EXPECT_EQ(b.Format(), "28.02.2004");

  CDatum y(10, 11, 2005);
  // Here months come first: 14 of them lead from November 2005 to January 2007, the one year on to
  // January 2008.
  y.AddMonthsYears(14, 1);
  EXPECT_EQ(y.Format(), "10.01.2008");

  EXPECT_EQ(CDatum(1, 3, 2004).DaysSince(CDatum(28, 2, 2004)), 2);
  EXPECT_EQ(CDatum(20, 3, 2004).DaysSince(CDatum(5, 3, 2004)), 15);
  EXPECT_EQ(CDatum(1, 1, 2005).DaysSince(CDatum(1, 1, 2004)), 366);
  EXPECT_EQ(CDatum(1, 1, 2004).DaysSince(CDatum(1, 1, 2005)), -366);
}

// Days between dates are the days a step of one day at a time counts, across
// leap years by the rule of DaysInMonth (1900 and 2100 too), both ways.
TEST(Datum, DaysSinceCountsTheDaysStepByStep) {
  // The starts lie before leap days, among them those of 1900 and 2100. 1500 steps exceed the 1461
  // days of four years, so each run crosses at least one.
  for (const CDatum start : {CDatum(1, 1, 2004), CDatum(31, 1, 1899), CDatum(28, 2, 2100), CDatum(15, 12, 0)}) {
    CDatum later = start;
    for (int days = 0; days <= 1500; ++days, later.AddDays(1)) {
      ASSERT_EQ(later.DaysSince(start), days) << later.Format() << " - " << start.Format();
      ASSERT_EQ(start.DaysSince(later), -days) << start.Format() << " - " << later.Format();
    }
  }
  CDatum raw(31, 1, 2005);
  raw.AddMonthsDays(0, 1, 0);  // 31.02.2005, read as the 28th
  EXPECT_EQ(raw.DaysSince(CDatum(1, 2, 2005)), 27);
}

TEST(Datum, Comparisons) {
  CDatum a(1, 2, 2005), b(2, 2, 2005);
  EXPECT_EQ(a.IsBefore(b), 1);
  EXPECT_EQ(b.IsAfter(a), 1);
  EXPECT_EQ(a.IsNotAfter(a), 1);
  EXPECT_EQ(a.Differs(b), 1);
  // DaysInMonth counts months from 1, takes 1900 as a leap year and gives 30 days for a month out
  // of range. GetMonthName counts from 0, so 2 is März and 12 is already past the end.
  EXPECT_EQ(DaysInMonth(2, 1900), 29);
  EXPECT_EQ(DaysInMonth(0, 2005), 30);
  EXPECT_EQ(DaysInMonth(99, 2005), 30);
  EXPECT_EQ(GetMonthName(2), "März");
  EXPECT_EQ(GetMonthName(12), "");
}

// Hour -1 with minute 0 is the unset time. Empty text is accepted and gives it; 25 and 12:60 are
// refused and end there too, so the valid hour of 12:60 is not kept.
TEST(Uhrzeit, ParseTable) {
  const struct {
    const char* text;
    int ok, hour, minute;
  } cases[] = {
      {"7", 1, 7, 0}, {"7:5", 1, 7, 5}, {"7:", 1, 7, 0}, {"25", 0, -1, 0},
      {"", 1, -1, 0}, {"23:59", 1, 23, 59}, {"12:60", 0, -1, 0}, {":30", 1, 0, 0},
  };
  for (const auto& c : cases) {
    CUhrzeit t;
    EXPECT_EQ(t.Parse(c.text), c.ok) << c.text;
    EXPECT_EQ(t.hour, c.hour) << c.text;
    EXPECT_EQ(t.minute, c.minute) << c.text;
  }
  CUhrzeit a, b;
  a.Set(7, 5);
  b.Set(7, 6);
  EXPECT_EQ(a.IsBefore(b), 1);
  EXPECT_EQ(b.IsBefore(a), 0);
}

TEST(Money, RoundCents) {
  // 0.125 is exact in binary, so these two are true ties: halves round away from zero on both
  // sides.
  EXPECT_DOUBLE_EQ(RoundCents(0.125), 0.13);
  EXPECT_DOUBLE_EQ(RoundCents(-0.125), -0.13);
  EXPECT_DOUBLE_EQ(RoundCents(0.0049), 0.0);
  EXPECT_DOUBLE_EQ(RoundCents(3.07), 3.07);
}

TEST(Money, FormatCents) {
  const struct {
    std::int32_t cents;
    const char* text;
  } cases[] = {
      {1234, "12.34 EUR"}, {5, "0.05 EUR"},   {0, "0.00 EUR"},       {-5, "-0.05 EUR"},
      {-123, "-1.23 EUR"}, {100000, "1000.00 EUR"}, {std::numeric_limits<std::int32_t>::min(), "-21474836.48 EUR"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatCents(c.cents), c.text) << c.cents;
  EXPECT_EQ(FormatCentsWith(-50, "€"), "-0.50 €");
  EXPECT_EQ(CurrencySuffix(), "EUR");
}

// "%03d" of the cents ("%04d" when negative), a point before the last two
// digits, a blank, the suffix: sums of a list reach beyond int32.
TEST(Money, FormatCentsIsTheDecimalRule) {
  const auto rule = [](std::int64_t cents) {
    char digits[32];
    // The width counts the sign, hence 4 for negative amounts: 5 becomes 005 and then 0.05, -5
    // becomes -005 and then -0.05.
    std::snprintf(digits, sizeof digits, cents < 0 ? "%04lld" : "%03lld", static_cast<long long>(cents));
    std::string text = digits;
    text.insert(text.size() - 2, ".");
    return text + " EUR";
  };
  std::vector<std::int64_t> values = {0, 1, -1, 9, -9, 10, -10, 99, -99, 100, -100, 101, -101, 123456789,
                                      std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1,
                                      std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1,
                                      std::numeric_limits<std::int64_t>::max(),
                                      std::numeric_limits<std::int64_t>::min() + 1};
  for (std::int64_t v = -100000; v <= 100000; v += 7) values.push_back(v);
  for (std::int64_t v : values) EXPECT_EQ(FormatCents(v), rule(v)) << v;
  // The smallest int64 has no positive counterpart, so splitting off the sign by plain negation
  // would overflow here.
  EXPECT_EQ(FormatCents(std::numeric_limits<std::int64_t>::min()), "-92233720368547758.08 EUR");
}

// Digits after the second decimal are dropped, not rounded: 3.999 gives 399. Point and comma both
// start the decimals, so 1.234,5 is read as 1.23. The limit applies to the cents: 21474836.47 is
// exactly the int32 maximum, 21474837 lies beyond it.
TEST(Money, ParseCents) {
  const struct {
    const char* text;
    bool ok;
    std::int32_t cents;
  } cases[] = {
      {"12", true, 1200},     {"12.5", true, 1250},   {"12,05", true, 1205},   {".5", true, 50},
      {"-1,5", true, -150},   {"-0.05", true, -5},    {"3.999", true, 399},    {"1.234,5", true, 123},
      {"21474836.47", true, 2147483647}, {"21474837", false, 7}, {"-21474837,00", false, 7},
      {"99999999999999999999", false, 7},
  };
  for (const auto& c : cases) {
    // No row parses to 7, so finding it again shows that a refused text leaves the target
    // untouched.
    std::int32_t cents = 7;
    EXPECT_EQ(ParseCents(c.text, &cents), c.ok) << c.text;
    EXPECT_EQ(cents, c.cents) << c.text;
  }
}

TEST(SplitString, Parts) {
  CSplitString s("a;;b", ';');
  ASSERT_EQ(s.GetCount(), 3);
  EXPECT_EQ(s.GetAt(0), "a");
  EXPECT_EQ(s.GetAt(1), "");
  EXPECT_EQ(s.GetAt(2), "b");
  EXPECT_EQ(s.Split("x\t", '\t'), 2);
  EXPECT_EQ(s.GetAt(1), "");
  EXPECT_EQ(s.GetAt(2), "");
  std::string many;
  for (int i = 0; i < 120; ++i) many += std::to_string(i) + " ";
  // At most 100 parts are kept, and the last holds just its own piece, not the 20 numbers left
  // over.
  EXPECT_EQ(s.Split(many, ' '), 100);
  EXPECT_EQ(s.GetAt(99), "99");
}

TEST(ValueText, ControlTexts) {
  FixedToday today;
  EXPECT_EQ(IntUnitText(14, "Tage"), "14 Tage");
  EXPECT_EQ(IntFromUnitText("14 Tage"), 14);
  EXPECT_EQ(IntFromUnitText("Tage"), 0);

  CDatum d(1, 2, 2003);
  // A refused text leaves the date as it was, whereas the empty text below is accepted and unsets
  // it.
  EXPECT_FALSE(DateFromText("32.13.", &d));
  EXPECT_EQ(d.Format(), "01.02.2003");
  EXPECT_TRUE(DateFromText("5.6.", &d));
  EXPECT_EQ(d.Format(), "05.06.2026");
  EXPECT_TRUE(DateFromText("", &d));
  EXPECT_FALSE(d.IsSet());

  std::int32_t cents = 0;
  EXPECT_EQ(AmountText(-5, "EUR"), "-0.05 EUR");
  EXPECT_TRUE(AmountFromText("-0.05 EUR", &cents));
  EXPECT_EQ(cents, -5);
  // 99999999 would be 9999999900 cents, beyond int32, so the earlier -5 stays.
  EXPECT_FALSE(AmountFromText("99999999", &cents));
  EXPECT_EQ(cents, -5);
}
