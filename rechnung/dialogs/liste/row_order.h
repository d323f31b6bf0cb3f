// Putting a model's rows into an order in place: the order of a sort, or the
// order a report list shows after a click on a heading, which the model's rows
// follow by their item data, so exports, sums and refills show what the user sees.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace views {

// The rows in the order given (order[new place] = old place, each place once),
// moved along the cycles of the order, so no second vector of rows is needed.
template <class Rows>
void Permute(Rows& rows, std::vector<std::size_t> order) {
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    typename Rows::value_type held = std::move(rows[start]);
    std::size_t place = start;
    for (std::size_t from = order[place]; from != start; from = order[place]) {
      rows[place] = std::move(rows[from]);
      order[place] = place;
      place = from;
    }
    rows[place] = std::move(held);
    order[place] = place;
  }
}

// Rows in the order of the keys given (key(row) is a row's item data); rows
// whose key is not named keep their order behind the others.
template <class Rows, class Key>
void FollowOrder(Rows& rows, const std::vector<std::intptr_t>& order, Key key) {
  // Each key's first place, found by halving a sorted table instead of hashing.
  std::vector<std::pair<std::intptr_t, std::size_t>> place(order.size());  // key, place
  for (std::size_t i = 0; i < order.size(); ++i) place[i] = {order[i], i};
  std::sort(place.begin(), place.end());
  std::vector<std::pair<std::size_t, std::size_t>> ranked(rows.size());  // rank, row
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto k = static_cast<std::intptr_t>(key(rows[i]));
    const auto it = std::lower_bound(place.begin(), place.end(), std::make_pair(k, std::size_t{0}));
    ranked[i] = {it != place.end() && it->first == k ? it->second : order.size(), i};
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<std::size_t> places(rows.size());
  for (std::size_t k = 0; k < ranked.size(); ++k) places[k] = ranked[k].second;
  Permute(rows, std::move(places));
}

}  // namespace views
