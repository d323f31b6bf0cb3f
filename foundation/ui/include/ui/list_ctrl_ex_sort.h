// How a report list compares two cell texts by the sort type of the column,
// and the order of a whole column's texts with each text read once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// Negative when a sorts before b, 0 when equal. Both texts are upper-cased first;
// a type outside 0..5 makes every pair equal.
int CompareCellTexts(std::string_view a, std::string_view b, int sort_type);

// The texts text(0) .. text(count - 1) in the type's order, equal ones in the
// order given: order[k] is the index of the k-th. Each text is read once, into
// a number, or into its upper-cased 1252 bytes kept in one buffer for all.
std::vector<std::size_t> SortedOrder(std::size_t count, const std::function<std::string_view(std::size_t)>& text,
                                     int sort_type);

}  // namespace ui
