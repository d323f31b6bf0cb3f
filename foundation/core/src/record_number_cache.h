// What number assignment knows of a record file between two appends: Belegt,
// Nummer and Extern of every slot, the free slots, the largest Nummer and the
// Extern values in use, so that a new record's slot and numbers cost a few
// lookups instead of a scan of the whole file. The store keeps it for later
// appends only while the file's state is the one it was filled for and proves it
// (CDatenDatei::FileState::Holds), or, within the hold of the guard it was
// filled under, while the state is the one it was filled for.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/record_store.h"

class CNumberCache {
 public:
  using Slot = CDatenDatei::SlotNumbers;

  // Forgets everything; Valid() is false until Fill and Finish.
  void Clear();
  // Starts over with no slots: Add slot 0, 1, ... in order, then Finish. Nummer
  // values from ceiling on do not count.
  void Fill(const CDatenDatei::FileState& state, std::int32_t ceiling);
  void Add(const Slot& value);
  void Finish();
  bool Valid() const { return valid_; }
  const CDatenDatei::FileState& State() const { return state_; }
  void SetState(const CDatenDatei::FileState& state) { state_ = state; }
  // The store's hold of the guard that the cache was filled under (0: none).
  std::uint64_t Hold() const { return hold_; }
  void SetHold(std::uint64_t hold) { hold_ = hold; }

  int Slots() const { return static_cast<int>(slots_.size()); }
  const Slot& At(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  const std::vector<Slot>& All() const { return slots_; }
  // The first slot not in use, or the slot count.
  int FirstFree() const;
  // max(slot count + 1, 1 + the largest Nummer below the ceiling).
  std::int32_t NextNummer() const;
  // The smallest value at or above start that no slot carries as its Extern.
  std::int32_t FreeExtern(std::int32_t start) const;

 private:
  bool valid_ = false;
  CDatenDatei::FileState state_;
  std::uint64_t hold_ = 0;
  std::int32_t ceiling_ = 0;
  std::vector<Slot> slots_;
  std::set<int> free_;
  std::int64_t largest_ = -1;         // largest Nummer below the ceiling, -1 for none
  std::vector<std::int32_t> externs_;  // every slot's Extern, sorted once filled
  // While filling: the Extern values below one added before them, which Finish
  // sorts and merges in (most files add them in order).
  std::vector<std::int32_t> strays_;
  // Runs of consecutive Extern values in use: first value -> last value.
  std::map<std::int64_t, std::int64_t> runs_;
};
