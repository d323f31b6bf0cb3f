// How a report list compares two cell texts by the sort type of the column.
#pragma once

#include <string>
#include <string_view>

namespace ui {

enum ListSortType : int {
  kSortText = 0,        // upper-cased texts, byte by byte (Windows-1252)
  kSortNumber = 1,      // the numbers the texts begin with, ascending
  kSortDate = 2,        // "d.m.y"; a text that is no date first
  kSortTime = 3,        // "hh:mm"
  kSortDayOfYear = 4,   // "d.m.y" by month and day, the year ignored
  kSortNumberDown = 5,  // the numbers the texts begin with, descending
};

// The number a text begins with (decimal point "."), 0 when it begins with none.
double LeadingNumber(std::string_view text);

// A cell text read once for sorting by a sort type: a list builds one key
// per row for each sort instead of converting both texts in every comparison.
struct SortKey {
  std::string text;   // text: the upper-cased Windows-1252 bytes
  double number = 0;  // numbers
  int set = 0;        // dates: 1 for a date, 0 for a text that is none
  int a = 0, b = 0, c = 0;  // dates: year, month, day; day of year: month, day; times: hour, minute
};
SortKey MakeSortKey(std::string_view text, int sort_type);
// Negative when x sorts before y, 0 when equal; both made with the same type.
int CompareSortKeys(const SortKey& x, const SortKey& y, int sort_type);

// Negative when a sorts before b, 0 when equal. Both texts are upper-cased first;
// a type outside 0..5 makes every pair equal.
int CompareCellTexts(std::string_view a, std::string_view b, int sort_type);

}  // namespace ui
