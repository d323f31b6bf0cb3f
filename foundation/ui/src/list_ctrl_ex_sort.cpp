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

// A text that is no date reads as the unset date (day 0).
CDatum DateOf(std::string_view text) {
  CDatum d;
  if (!d.Parse(text)) d = CDatum();
  return d;
}

int OrderTuple(const SortKey& x, const SortKey& y) {
  if (x.set != y.set) return Order(x.set, y.set);
  if (x.a != y.a) return Order(x.a, y.a);
  if (x.b != y.b) return Order(x.b, y.b);
  return Order(x.c, y.c);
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

// Dates compare by year, month and day (limited to the month's length); an
// unset date comes first. By day of the year the year is left out.
SortKey MakeSortKey(std::string_view text, int sort_type) {
  SortKey k;
  const std::string upper = plat::ToUpper(text);
  switch (sort_type) {
    case kSortText:
      k.text = plat::ToCp1252(upper);
      break;
    case kSortNumber:
    case kSortNumberDown:
      k.number = LeadingNumber(upper);
      break;
    case kSortDate: {
      const CDatum d = DateOf(upper);
      k.set = d.IsSet() ? 1 : 0;
      if (d.IsSet()) k.a = d.year, k.b = d.month, k.c = d.GetDay();
      break;
    }
    case kSortDayOfYear: {
      const CDatum d = DateOf(upper);
      k.a = d.month, k.b = d.IsSet() ? d.GetDay() : 0;
      break;
    }
    case kSortTime: {
      CUhrzeit t;
      if (!t.Parse(upper)) t.Clear();
      k.a = t.hour, k.b = t.minute;
      break;
    }
    default:
      break;
  }
  return k;
}

int CompareSortKeys(const SortKey& x, const SortKey& y, int sort_type) {
  switch (sort_type) {
    case kSortText: {
      // Unsigned bytes, then the shorter first.
      const int c = x.text.compare(y.text);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case kSortNumber: return Order(x.number, y.number);
    case kSortNumberDown: return Order(y.number, x.number);
    case kSortDate:
    case kSortDayOfYear:
    case kSortTime: return OrderTuple(x, y);
    default: return 0;
  }
}

int CompareCellTexts(std::string_view a, std::string_view b, int sort_type) {
  return CompareSortKeys(MakeSortKey(a, sort_type), MakeSortKey(b, sort_type), sort_type);
}

}  // namespace ui
