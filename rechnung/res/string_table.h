// The program's string tables: entries sorted by number, found by a binary
// search and registered into a resource module.
#pragma once

#include <algorithm>
#include <span>

#include "platform/ui/resources.h"

namespace strtab {

struct StringEntry {
  int id;
  const char* text;
};

// True when the numbers rise through the table; for a static_assert beside it.
constexpr bool SortedById(std::span<const StringEntry> table) {
  return std::is_sorted(table.begin(), table.end(),
                        [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
}

// The text of the number in a sorted table, or "" when it has none.
inline const char* Find(std::span<const StringEntry> table, int id) {
  const auto it = std::lower_bound(table.begin(), table.end(), id, [](const StringEntry& e, int v) { return e.id < v; });
  return it != table.end() && it->id == id ? it->text : "";
}

inline void AddTo(plat::ui::Module& module, std::span<const StringEntry> table) {
  for (const StringEntry& e : table) module.AddString(e.id, e.text);
}

}  // namespace strtab
