// The number cache of the record store: slot values, free slots, the largest
// Nummer, and the runs of Extern values in use, which give the first free Extern
// in one lookup.
#include "record_number_cache.h"

#include <algorithm>
#include <iterator>

void CNumberCache::Clear() { *this = CNumberCache(); }

void CNumberCache::Fill(const CDatenDatei::FileState& state, std::int32_t ceiling) {
  Clear();
  state_ = state;
  ceiling_ = ceiling;
}

void CNumberCache::Add(const Slot& value) {
  if (value.belegt != 1) free_.insert(free_.end(), Slots());
  if (value.nummer < ceiling_ && value.nummer > largest_) largest_ = value.nummer;
  slots_.push_back(value);
  if (externs_.empty() || value.ext >= externs_.back()) externs_.push_back(value.ext);
  else strays_.push_back(value.ext);
}

// The values added out of order are sorted and merged in; the runs follow from
// the sorted values in one pass.
void CNumberCache::Finish() {
  std::sort(strays_.begin(), strays_.end());
  const auto middle = static_cast<std::ptrdiff_t>(externs_.size());
  externs_.insert(externs_.end(), strays_.begin(), strays_.end());
  std::inplace_merge(externs_.begin(), externs_.begin() + middle, externs_.end());
  strays_ = {};
  for (std::size_t i = 0; i < externs_.size();) {
    const std::int64_t lo = externs_[i];
    std::int64_t hi = lo;
    while (i < externs_.size() && externs_[i] <= hi + 1) hi = externs_[i++];
    runs_.emplace_hint(runs_.end(), lo, hi);
  }
  valid_ = true;
}

int CNumberCache::FirstFree() const { return free_.empty() ? Slots() : *free_.begin(); }

std::int32_t CNumberCache::NextNummer() const {
  const std::int64_t next = std::max<std::int64_t>(Slots() + 1, largest_ + 1);
  return static_cast<std::int32_t>(next);
}

std::int32_t CNumberCache::FreeExtern(std::int32_t start) const {
  auto after = runs_.upper_bound(start);
  if (after == runs_.begin()) return start;
  const auto& run = *std::prev(after);
  if (run.second < start) return start;
  return static_cast<std::int32_t>(run.second + 1);  // wraps like int32 arithmetic
}
