// Putting a model's rows into the order a report list shows: after a click on
// a heading the list has sorted its items, and the model's rows follow it by
// their item data, so exports, sums and refills show what the user sees.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace views {

// Rows in the order of the keys given (key(row) is a row's item data); rows
// whose key is not named keep their order behind the others.
template <class Row, class Key>
void FollowOrder(std::vector<Row>& rows, const std::vector<std::intptr_t>& order, Key key) {
  std::unordered_map<std::intptr_t, std::size_t> place;
  place.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) place.emplace(order[i], i);
  // Each row's rank once, then the rows by rank.
  std::vector<std::pair<std::size_t, std::size_t>> ranked(rows.size());  // rank, row
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto it = place.find(static_cast<std::intptr_t>(key(rows[i])));
    ranked[i] = {it == place.end() ? order.size() : it->second, i};
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  for (const auto& r : ranked) sorted.push_back(std::move(rows[r.second]));
  rows = std::move(sorted);
}

}  // namespace views
