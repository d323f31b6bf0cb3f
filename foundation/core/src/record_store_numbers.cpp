// Record store: slots and numbers for new records, and compaction. Number
// assignment keeps what it learnt of the file (CNumberCache) between appends
// while the file's state holds it, and scans every slot of the file otherwise.
// The chosen slot is checked again under its lock before it is written, which
// catches a writer that does not count.
#include <deque>

#include "core/record.h"
#include "core/record_store.h"
#include "record_number_cache.h"
#include "record_store_scan.h"

namespace {

// Scans of a file that another copy changed meanwhile (a save needs no guard)
// before the last one is taken as it came.
constexpr int kNumberScans = 3;

}  // namespace

// Only the outermost hold locks and unlocks: the range lock itself does not nest.
int CDatenDatei::LockGuard() {
  if (guard_depth_ > 0) {
    ++guard_depth_;
    return 1;
  }
  if (!LockRange(kGuardPos, 1)) return 0;
  TookGuard();
  return 1;
}

void CDatenDatei::TookGuard() {
  guard_depth_ = 1;
  ++guard_holds_;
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

int CDatenDatei::TryHoldGuard() {
  if (!Open()) return 0;
  if (guard_depth_ > 0) {
    ++guard_depth_;
    return 1;
  }
  try {
    if (file_.TryLock(kGuardPos, 1)) {
      TookGuard();
      return 1;
    }
  } catch (const plat::FileException&) {
  }
  Close();
  return 0;
}

void CDatenDatei::ReleaseGuard() {
  UnlockGuard();
  Close();
}

// A scan during which the file changed (another copy saved: a save needs no
// guard) is repeated; the cache is kept when the state after the scan is the one
// before (see KeepNumbers).
bool CDatenDatei::NumbersKnown(const FileState* now) {
  FileState before;
  try {
    before = now ? *now : StateNow();
  } catch (const plat::FileException& e) {
    numbers_->Clear();
    ShowError(e);
    return false;
  }
  if (NumbersHold(before)) return true;
  for (int attempt = 1;; ++attempt) {
    numbers_->Fill(before, kNumberCeiling);
    Scan scan;
    scan.numbers = numbers_.get();
    CNumberedRecord work;
    while (ScanStep(scan, work, nullptr, 1)) {
    }
    if (scan.failed) {
      numbers_->Clear();
      return false;
    }
    numbers_->Finish();
    if (KeepNumbers(before) || attempt == kNumberScans) return true;
    try {
      before = StateNow();
    } catch (const plat::FileException&) {
      return true;
    }
  }
}

// A cache filled under the guard answers the rest of that hold as long as the
// file stays as it was when the cache was filled (its last change may have
// turned old meanwhile): the guard keeps every other copy's append out, and
// the slot that an append takes is checked under its lock before it is
// written.
bool CDatenDatei::NumbersHold(const FileState& now) const {
  if (!numbers_->Valid()) return false;
  if (now.Holds(numbers_->State())) return true;
  return guard_depth_ > 0 && numbers_->Hold() == guard_holds_ && numbers_->State().SameFile(now);
}

// A cache whose file changed during its fill is not kept for another answer
// (its state is none); one whose file stayed is kept with the guard's hold, at
// the state it was filled from, so that a last change that turned old during
// the fill proves nothing for it after the hold.
bool CDatenDatei::KeepNumbers(const FileState& before) {
  FileState after;
  bool same = false;
  try {
    after = StateNow();
    same = after.SameFile(before);
  } catch (const plat::FileException&) {
  }
  numbers_->SetHold(same && guard_depth_ > 0 ? guard_holds_ : 0);
  if (!same) numbers_->SetState(FileState());
  return same;
}

int CDatenDatei::ScanForMatch(CRecord& probe, const CRecordFilter* filter) {
  const int found = ScanWhole(probe, filter, nullptr);
  return found < 0 ? -1 : found > 0 ? 1 : 0;
}

int CDatenDatei::ScanAll(CRecord& record, const std::function<void()>& visit) {
  return ScanWhole(record, nullptr, &visit) < 0 ? 0 : 1;
}

int CDatenDatei::ScanWhole(CRecord& record, const CRecordFilter* filter, const std::function<void()>* visit) {
  if (!record.IsNumbered() || !Open()) return -1;
  FileState before;
  try {
    before = StateNow();
  } catch (const plat::FileException& e) {
    ShowError(e);
    Close();
    return -1;
  }
  numbers_->Fill(before, kNumberCeiling);
  Scan scan;
  scan.numbers = numbers_.get();
  int found = 0;
  while (ScanStep(scan, record, filter, 0)) {
    ++found;
    if (visit) (*visit)();
  }
  if (scan.failed) {
    numbers_->Clear();
    Close();
    return -1;
  }
  numbers_->Finish();
  KeepNumbers(before);
  Close();
  return found;
}

bool CDatenDatei::KnownNumbers(const FileState& state, std::vector<SlotNumbers>* slots) const {
  if (!numbers_->Valid() || !state.Proves() || !(numbers_->State() == state)) return false;
  *slots = numbers_->All();
  return true;
}

void CDatenDatei::TakeNumbers(const FileState& state, const std::vector<SlotNumbers>& slots) {
  if (!state.Proves() || (numbers_->Valid() && numbers_->State() == state)) return;
  numbers_->Fill(state, kNumberCeiling);
  for (const SlotNumbers& slot : slots) numbers_->Add(slot);
  numbers_->Finish();
}

int CDatenDatei::GetNextNumbers(std::int32_t* nummer, std::int32_t* ext, int* slot) {
  if (!Open()) return 0;
  if (*ext < 1) *ext = 1;
  const bool known = NumbersKnown();
  if (known) {
    *slot = numbers_->FirstFree();
    *nummer = numbers_->NextNummer();
    *ext = numbers_->FreeExtern(*ext);
  }
  Close();
  return known ? 1 : 0;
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
  FileState now;
  try {
    now = StateNow();
  } catch (const plat::FileException& e) {
    ShowError(e);
  }
  const std::int64_t length = now.stamp.length;
  int ok = 0;
  if (length >= 0) {
    if (append_at_end_) {
      record.Dnr = static_cast<int>((length + record_size_ - 1) / record_size_);
      record.Belegt = 1;
      ok = WriteRecord(record, false);
    } else {
      ok = AppendNumbered(record, now);
    }
    if (!ok) {
      // A failed write behind the end (a full disk) leaves no torn record.
      numbers_->Clear();
      try {
        if (file_.Length() > length) {
          NoteChange();
          file_.SetLength(length);
        }
      } catch (const plat::FileException&) {
        // The write's own error has been shown.
      }
    }
  }
  UnlockGuard();
  Close();
  return ok;
}

// Append with number assignment, under the guard, on the file of the state just
// read. The slot the cache names is checked under its lock: when it holds
// something else, the cache was stale (changed within one clock tick by a copy
// without the count file), so the file is scanned again. A slot behind the ones
// the cache knows needs no look.
int CDatenDatei::AppendNumbered(CRecord& record, const FileState& now) {
  auto* numbered = record.IsNumbered() ? static_cast<CNumberedRecord*>(&record) : nullptr;
  const std::int32_t given_ext = numbered ? numbered->Extern : 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!NumbersKnown(attempt == 0 ? &now : nullptr)) return 0;
    const int slot = numbers_->FirstFree();
    const std::int32_t nummer = numbers_->NextNummer();
    const std::int32_t ext = numbers_->FreeExtern(given_ext < 1 ? 1 : given_ext);
    record.Dnr = slot;
    if (numbered && !keep_nummer_) numbered->Nummer = nummer;
    if (numbered && !keep_nummer_ && !keep_extern_) numbered->Extern = ext;
    record.Belegt = 1;
    const std::int64_t pos = static_cast<std::int64_t>(slot) * record_size_;
    if (!LockRange(pos, record_size_)) return 0;
    int written = 0;
    bool stale = false;
    try {
      if (slot < numbers_->Slots()) {
        const CNumberedRecord::SlotMark held = PeekSlot(slot);
        stale = !(CNumberCache::Slot{held.belegt, held.nummer, held.ext} == numbers_->At(slot));
      }
      if (!stale && PutRecord(record)) written = 1;
    } catch (const plat::FileException& e) {
      UnlockRange(pos, record_size_);
      ShowError(e);
      return 0;
    }
    if (!UnlockRange(pos, record_size_)) return 0;
    if (!stale) {
      if (written) NoteWrite(record);
      return written;
    }
    numbers_->Clear();
  }
  return 0;
}

int CDatenDatei::Reorganize(CNumberedRecord& work) {
  if (read_only_ || !Open()) return 0;
  if (!LockGuard()) {
    Close();
    return 0;
  }
  numbers_->Clear();
  if (!FinishLeftMove()) {
    UnlockGuard();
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
    const MoveResult moved = MoveRecord(work, old_slot, free_slots.front());
    if (moved == MoveResult::kFailed) {
      complete = false;
      scan.stop = true;
      continue;
    }
    if (moved == MoveResult::kMoved) {
      end = free_slots.front() + 1;
      free_slots.pop_front();
    }
    if (free_slots.size() < kMaxFreeSlots) free_slots.push_back(old_slot);
  }
  if (scan.failed) complete = false;
  if (complete) {
    NoteChange();
    try {
      file_.SetLength(static_cast<std::int64_t>(end) * record_size_);
    } catch (const plat::FileException& e) {
      ShowError(e);
      complete = false;
    }
    ClearIndex();
  }
  if (!CloseMoveJournal()) ClearJournalMark();
  UnlockGuard();
  Close();
  return complete ? 1 : 0;
}
