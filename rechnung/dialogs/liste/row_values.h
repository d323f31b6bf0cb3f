// Values a view model keeps beside its rows, found by the rows' item data
// (their record numbers): one flat table sorted by the data instead of a tree
// node per row. Rows filled in file order come with rising numbers and are
// appended; others are sorted in when the table is next read, the value set
// last for a data winning.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/memory_block.h"

namespace views {

template <class T>
class RowValues {
 public:
  void Clear() {
    items_.clear();
    sorted_ = true;
  }
  void Reserve(std::size_t n) { items_.reserve(n); }
  // The value of the row with the data, replacing the one it had.
  void Set(std::intptr_t data, const T& value) {
    if (sorted_ && !items_.empty() && !(items_.back().first < data)) {
      const auto it = FindIn(items_, data);
      if (it != items_.end()) {
        it->second = value;
        return;
      }
      sorted_ = false;
    }
    items_.emplace_back(data, value);
  }
  // The value of the row with the data; T{} when it has none.
  const T& At(std::intptr_t data) const {
    static const T kNone{};
    Sort();
    const auto it = FindIn(items_, data);
    return it == items_.end() ? kNone : it->second;
  }

 private:
  using Items = std::vector<std::pair<std::intptr_t, T>, plat::BlockAllocator<std::pair<std::intptr_t, T>>>;
  template <class Table>
  static auto FindIn(Table& items, std::intptr_t data) {
    const auto it = std::lower_bound(items.begin(), items.end(), data,
                                     [](const auto& item, std::intptr_t d) { return item.first < d; });
    return it != items.end() && it->first == data ? it : items.end();
  }
  void Sort() const {
    if (sorted_) return;
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (i + 1 < items_.size() && items_[i + 1].first == items_[i].first) continue;
      items_[kept++] = std::move(items_[i]);
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
    sorted_ = true;
  }

  mutable Items items_;
  mutable bool sorted_ = true;
};

}  // namespace views
