// Comparing cell texts as text, number, date, time or day of the year.
#include "ui/list_ctrl_ex_sort.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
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

namespace {

// The upper case of each 1252 byte, taken once from the platform's case function.
const std::array<unsigned char, 256>& UpperTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b) t[b] = plat::Upper1252(static_cast<unsigned char>(b));
    return t;
  }();
  return table;
}

// The upper-cased 1252 bytes of the text, appended. ASCII and the Latin-1
// letters (U+00A0 .. U+00FF) are their own 1252 bytes; a text with any other
// character goes through the platform's codec whole.
void AppendSortText(std::string& out, std::string_view text) {
  const std::array<unsigned char, 256>& upper = UpperTable();
  const std::size_t from = out.size();
  out.resize(from + text.size());  // at most one byte per byte of UTF-8
  char* p = out.data() + from;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      *p++ = static_cast<char>(upper[b]);
      continue;
    }
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    const unsigned latin1 = ((b & 0x1Fu) << 6) | (next & 0x3Fu);
    if ((b == 0xC2 || b == 0xC3) && (next & 0xC0) == 0x80 && latin1 >= 0xA0) {
      *p++ = static_cast<char>(upper[latin1]);
      ++i;
      continue;
    }
    out.resize(from);
    for (char c : plat::ToCp1252(text)) out.push_back(static_cast<char>(upper[static_cast<unsigned char>(c)]));
    return;
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

// "dd.mm.yyyy" of a year from 100 on, read as CDatum::Parse reads it; false
// for any other text.
bool ReadPlainDate(std::string_view t, int& d, int& m, int& y) {
  if (t.size() != 10 || t[2] != '.' || t[5] != '.') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (t[i] < '0' || t[i] > '9') return false;
  const auto digits = [&t](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (t[i] - '0');
    return v;
  };
  d = digits(0, 2), m = digits(3, 2), y = digits(6, 4);
  return d >= 1 && m >= 1 && m <= 12 && y >= 100 && y <= 2100;
}

// Dates compare by year, month and day (limited to the month's length); an
// unset date comes first. By day of the year the year is left out.
double DateNumber(std::string_view text, bool with_year) {
  int d = 0, m = 0, y = 0;
  if (ReadPlainDate(text, d, m, y)) {
    d = std::min(d, DaysInMonth(m, y));
  } else {
    const CDatum date = DateOf(text);
    if (!date.IsSet()) return 0;
    d = date.GetDay(), m = date.month, y = date.year;
  }
  return with_year ? 1 + y * 10000.0 + m * 100 + d : m * 100 + d;
}

// The key of every type but text: numbers as they are (a text reading as no
// number, 0), dates as 1 + yyyymmdd (0: no date), days of the year as mmdd,
// times as hhmm (-100: no time).
double SortNumber(std::string_view text, int sort_type) {
  switch (sort_type) {
    case kSortNumber:
    case kSortNumberDown: {
      const double n = LeadingNumber(text);
      return std::isnan(n) ? 0 : n;
    }
    case kSortDate: return DateNumber(text, true);
    case kSortDayOfYear: return DateNumber(text, false);
    case kSortTime: {
      CUhrzeit t;
      if (!t.Parse(text)) t.Clear();
      return t.hour * 100 + t.minute;
    }
    default: return 0;
  }
}

bool Known(int sort_type) { return sort_type >= kSortText && sort_type <= kSortNumberDown; }

}  // namespace

// Only texts are upper-cased: no other type reads letters.
int CompareCellTexts(std::string_view a, std::string_view b, int sort_type) {
  if (!Known(sort_type)) return 0;
  if (sort_type == kSortText) {
    std::string x, y;
    AppendSortText(x, a);
    AppendSortText(y, b);
    return Order(x.compare(y), 0);
  }
  const int c = Order(SortNumber(a, sort_type), SortNumber(b, sort_type));
  return sort_type == kSortNumberDown ? -c : c;
}

std::vector<std::size_t> SortedOrder(std::size_t count, const std::function<std::string_view(std::size_t)>& text,
                                     int sort_type) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (!Known(sort_type)) return order;
  if (sort_type == kSortText) {
    std::string keys;
    std::vector<std::size_t> ends(count);
    for (std::size_t i = 0; i < count; ++i) {
      AppendSortText(keys, text(i));
      ends[i] = keys.size();
    }
    std::vector<std::string_view> key(count);
    for (std::size_t i = 0, start = 0; i < count; start = ends[i++]) key[i] = std::string_view(keys).substr(start, ends[i] - start);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key[a] < key[b]; });
    return order;
  }
  const double sign = sort_type == kSortNumberDown ? -1 : 1;
  std::vector<double> key(count);
  for (std::size_t i = 0; i < count; ++i) key[i] = sign * SortNumber(text(i), sort_type);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key[a] < key[b]; });
  return order;
}

}  // namespace ui
