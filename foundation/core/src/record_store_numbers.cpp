// Record store: slots and numbers for new records, and compaction.
#include <algorithm>
#include <deque>

#include "core/record.h"
#include "core/record_store.h"
#include "record_store_scan.h"

namespace {

// Far behind any record: the range that number assignment and the write of a
// new record hold, so that running copies append one after the other.
constexpr std::int64_t kGuardPos = std::int64_t{1} << 62;

}  // namespace

// Only the outermost hold locks and unlocks: the range lock itself does not nest.
int CDatenDatei::LockGuard() {
  if (guard_depth_ > 0 || LockRange(kGuardPos, 1)) {
    ++guard_depth_;
    return 1;
  }
  return 0;
}

void CDatenDatei::UnlockGuard() {
  if (guard_depth_ > 0 && --guard_depth_ == 0) UnlockRange(kGuardPos, 1);
}

int CDatenDatei::HoldGuard() {
  if (!Open()) return 0;
  if (LockGuard()) return 1;
  Close();
  return 0;
}

void CDatenDatei::ReleaseGuard() {
  UnlockGuard();
  Close();
}

// Scans every slot: the first unused slot, the next Nummer and all Extern values.
int CDatenDatei::CollectNumbers(std::int32_t* nummer, std::vector<std::int32_t>* externs, int* slot) {
  Scan scan;
  CNumberedRecord work;
  bool free_found = false;
  while (ScanStep(scan, work, nullptr, 1)) {
    if (work.Belegt != 1 && !free_found) {
      *slot = work.Dnr;
      free_found = true;
    }
    if (work.Nummer < kNumberCeiling && work.Nummer >= *nummer) *nummer = work.Nummer + 1;
    externs->push_back(work.Extern);
  }
  return scan.failed ? 0 : 1;
}

int CDatenDatei::GetNextNumbers(std::int32_t* nummer, std::int32_t* ext, int* slot) {
  if (!Open()) return 0;
  const int count = GetRecordCount();
  *slot = count;
  *nummer = count + 1;
  if (*ext < 1) *ext = 1;
  std::vector<std::int32_t> externs;
  const int complete = CollectNumbers(nummer, &externs, slot);
  Close();
  if (!complete) return 0;
  std::sort(externs.begin(), externs.end());
  for (std::int32_t taken : externs)
    if (taken == *ext) ++*ext;
  return 1;
}

std::int32_t CDatenDatei::NextFreeExtern(std::int32_t start) {
  if (!Open()) return -1;
  if (!LockGuard()) {
    Close();
    return -1;
  }
  std::int32_t nummer = 0, ext = start;
  int slot = 0;
  const int ok = GetNextNumbers(&nummer, &ext, &slot);
  UnlockGuard();
  Close();
  return ok ? ext : -1;
}

int CDatenDatei::Append(CRecord& record) {
  if (read_only_ || !Open()) return 0;
  if (!LockGuard()) {
    Close();
    return 0;
  }
  auto* numbered = record.IsNumbered() ? static_cast<CNumberedRecord*>(&record) : nullptr;
  std::int32_t nummer = numbered ? numbered->Nummer : 0;
  std::int32_t ext = numbered ? numbered->Extern : 0;
  int slot = record.Dnr;
  int ok = 1;
  if (append_at_end_) slot = GetRecordCount();
  else ok = GetNextNumbers(&nummer, &ext, &slot);
  if (ok) {
    record.Dnr = slot;
    if (numbered && !append_at_end_ && !keep_nummer_) numbered->Nummer = nummer;
    if (numbered && !append_at_end_ && !keep_nummer_ && !keep_extern_) numbered->Extern = ext;
    record.Belegt = 1;
    ok = Write(record);
  }
  UnlockGuard();
  Close();
  return ok;
}

int CDatenDatei::Reorganize(CNumberedRecord& work) {
  if (read_only_ || !Open()) return 0;
  if (!LockGuard()) {
    Close();
    return 0;
  }
  std::deque<int> free_slots;
  int end = 0;
  bool complete = true;
  Scan scan;
  while (ScanStep(scan, work, nullptr, 1)) {
    const int old_slot = work.Dnr;
    if (work.Belegt != 1) {
      if (free_slots.size() < kMaxFreeSlots) free_slots.push_back(old_slot);
      continue;
    }
    if (free_slots.empty()) {
      end = old_slot + 1;
      continue;
    }
    const int new_slot = free_slots.front();
    work.OnMove(old_slot, new_slot);
    work.Dnr = new_slot;
    if (!Write(work)) {
      complete = false;
      scan.stop = true;
      continue;
    }
    free_slots.pop_front();
    end = new_slot + 1;
    work.Dnr = old_slot;
    work.Belegt = 0;
    if (!Write(work)) {
      complete = false;
      scan.stop = true;
      continue;
    }
    if (free_slots.size() < kMaxFreeSlots) free_slots.push_back(old_slot);
  }
  if (scan.failed) complete = false;
  if (complete) {
    complete = Truncate(end) != 0;
    index_.clear();
  }
  UnlockGuard();
  Close();
  return complete ? 1 : 0;
}
