// Record store: the file's state and its count file. The count file
// "<file>.zaehler" holds three counters that every store of this machine maps
// shared: the changes of the record file (raised just before each write of a
// record, a move, a cut or an emptying, so that a write that a kill cut short is
// counted too), the mark of a compaction that may have left a move journal, and
// the number cache's side files written whole. It is made by the first store
// that opens the record file, with the record file's access bits, so that
// whoever may write the one may write the other. A count file that cannot be
// mapped (missing and not to be made, no access, a wrong length, a network
// share) leaves the store with the file's stamp alone; nothing else depends on it.
#include "core/record_store.h"

#include "record_number_cache.h"
#include "record_number_file.h"

std::string CDatenDatei::ChangeCountPath() const { return GetPath() + kChangeCountSuffix; }

void CDatenDatei::MapChangeCount(const std::string& path) {
  if (path == counters_path_) return;
  counters_path_ = path;
  journal_looked_ = false;
  int mode = 0600;
  try {
    mode = file_.Mode();
  } catch (const plat::FileException&) {
    // A new count file is then its owner's alone.
  }
  counters_.Map(path + kChangeCountSuffix, kCounters, !read_only_, mode);
}

std::optional<std::uint64_t> CDatenDatei::NoteChange(std::uint64_t n) {
  write_count_ += n;
  if (!counters_.IsMapped()) return std::nullopt;
  return counters_.Add(kChanges, n);
}

// The count first: every write that it does not count yet is counted before it
// is made, so a cache filled by reading the file after this sees it or is stale.
CDatenDatei::FileState CDatenDatei::StateNow() const {
  FileState state;
  state.counted = counters_.IsMapped();
  if (state.counted) state.changes = counters_.Load(kChanges);
  state.writes = write_count_;
  state.stamp = file_.Stamp();
  return state;
}

bool CDatenDatei::ReadState(FileState* state) {
  if (!Open()) return false;
  bool ok = true;
  try {
    *state = StateNow();
  } catch (const plat::FileException&) {
    ok = false;
  }
  Close();
  return ok;
}

void CDatenDatei::NoteReplaced(const std::string& path) {
  plat::SharedCounters counters;
  if (counters.Map(path + kChangeCountSuffix, kCounters, false, 0)) counters.Add(kChanges, 1);
}

void CDatenDatei::MarkJournal() {
  if (counters_.IsMapped()) counters_.Store(kJournalMark, 1);
}

void CDatenDatei::ClearJournalMark() {
  if (counters_.IsMapped()) counters_.Store(kJournalMark, 0);
}

void CDatenDatei::FollowWrite(const plat::FileStamp& before, std::optional<std::uint64_t> changes,
                              std::uint64_t writes, int slot, const CNumberedRecord::SlotMark& mark) {
  if (!numbers_->Valid() || before.length < 0) return;
  const FileState then{before, changes.has_value(), changes.value_or(0), writes};
  if (!(numbers_->State() == then)) return;
  // A write past the end leaves slots between that the cache does not know.
  if (slot > numbers_->Slots()) {
    numbers_->SetState(FileState());
    number_file_->Forget();
    return;
  }
  const CNumberCache::Slot old = slot < numbers_->Slots() ? numbers_->At(slot) : CNumberCache::Slot();
  const CNumberCache::Slot now{mark.belegt, mark.nummer, mark.ext};
  numbers_->Set(slot, now);
  try {
    const FileState after{file_.Stamp(), changes.has_value(), changes.value_or(0) + 1, write_count_};
    numbers_->SetState(after);
    number_file_->Follow(GetPath() + kNumberFileSuffix, slot, old, now, then, after, record_size_);
  } catch (const plat::FileException&) {
    numbers_->SetState(FileState());
    number_file_->Forget();
  }
}
