// Comparing cell texts as text, number, date, time or day of the year.
#include "ui/list_ctrl_ex_sort.h"

#include <charconv>
#include <string>

#include "core/datum.h"
#include "core/uhrzeit.h"
#include "platform/codec.h"

namespace ui {
namespace {

template <class T>
int Order(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

int CompareText(std::string_view a, std::string_view b) {
  const std::string x = plat::ToCp1252(a), y = plat::ToCp1252(b);
  const std::string_view xa(x), yb(y);
  for (std::size_t i = 0; i < xa.size() && i < yb.size(); ++i)
    if (xa[i] != yb[i]) return Order(static_cast<unsigned char>(xa[i]), static_cast<unsigned char>(yb[i]));
  return Order(xa.size(), yb.size());
}

// A text that is no date reads as the unset date (day 0).
CDatum DateOf(std::string_view text) {
  CDatum d;
  if (!d.Parse(text)) d = CDatum();
  return d;
}

int CompareDate(std::string_view a, std::string_view b) {
  const CDatum x = DateOf(a), y = DateOf(b);
  if (!x.IsSet() || !y.IsSet()) return Order(x.IsSet(), y.IsSet());
  return x.IsBefore(y) ? -1 : (y.IsBefore(x) ? 1 : 0);
}

int CompareDayOfYear(std::string_view a, std::string_view b) {
  const CDatum x = DateOf(a), y = DateOf(b);
  if (x.month != y.month) return Order(x.month, y.month);
  return Order(x.IsSet() ? x.GetDay() : 0, y.IsSet() ? y.GetDay() : 0);
}

int CompareTime(std::string_view a, std::string_view b) {
  CUhrzeit x, y;
  if (!x.Parse(a)) x.Clear();
  if (!y.Parse(b)) y.Clear();
  if (x.hour != y.hour) return Order(x.hour, y.hour);
  return Order(x.minute, y.minute);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0;
  double value = 0;
  const auto r = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
  if (r.ec != std::errc()) return 0;
  return negative ? -value : value;
}

int CompareCellTexts(std::string_view a, std::string_view b, int sort_type) {
  const std::string x = plat::ToUpper(a), y = plat::ToUpper(b);
  switch (sort_type) {
    case kSortText: return CompareText(x, y);
    case kSortNumber: return Order(LeadingNumber(x), LeadingNumber(y));
    case kSortDate: return CompareDate(x, y);
    case kSortTime: return CompareTime(x, y);
    case kSortDayOfYear: return CompareDayOfYear(x, y);
    case kSortNumberDown: return Order(LeadingNumber(y), LeadingNumber(x));
    default: return 0;
  }
}

}  // namespace ui
