// Record store: the file's state and its count file. The count file
// "<file>.zaehler" holds two counters that every store shares: the changes of
// the record file (raised just before each write of a record, a move, a cut or
// an emptying, so that a write that a kill cut short is counted too) and the
// mark of a compaction that may have left a move journal. It is made by the
// first store that opens the record file, with the record file's access bits, so
// that whoever may write the one may write the other. Every store counts where it
// can; a state proves a cache current only where the count file is whole and
// lies on this machine's own disks (plat::SharedCounters::IsLocal).
#include "core/record_store.h"

#include "record_number_cache.h"

std::string CDatenDatei::ChangeCountPath() const { return GetPath() + kChangeCountSuffix; }

void CDatenDatei::OpenChangeCount(const std::string& path) {
  if (path == counters_path_) return;
  counters_path_ = path;
  journal_looked_ = false;
  int mode = 0600;
  try {
    mode = file_.Mode();
  } catch (const plat::FileException&) {
    // A new count file is then its owner's alone.
  }
  counters_.Open(path + kChangeCountSuffix, kCounters, !read_only_, mode);
}

std::optional<plat::SharedCounters::Reading> CDatenDatei::NoteChange(std::uint64_t n) {
  return counters_.Add(kChanges, n);
}

CDatenDatei::FileState CDatenDatei::StateOf(const plat::FileStamp& stamp,
                                             const std::optional<plat::SharedCounters::Reading>& count) const {
  FileState state;
  state.stamp = stamp;
  state.counted = count.has_value() && counters_.IsLocal();
  if (count) {
    state.count_id = count->id;
    state.changes = count->value;
  }
  return state;
}

// The count first: every write that it does not count yet is counted before it
// is made, so a cache filled by reading the file after this sees it or is stale.
CDatenDatei::FileState CDatenDatei::StateNow() {
  const std::optional<plat::SharedCounters::Reading> count = counters_.Load(kChanges);
  return StateOf(file_.Stamp(), count);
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
  if (counters.Open(path + kChangeCountSuffix, kCounters, false, 0)) counters.Add(kChanges, 1);
}

void CDatenDatei::MarkJournal() { counters_.Store(kJournalMark, 1); }

void CDatenDatei::ClearJournalMark() { counters_.Store(kJournalMark, 0); }

void CDatenDatei::FollowWrite(int slot, const CNumberedRecord::SlotMark& mark) {
  const WriteNote& note = last_write_;
  if (!numbers_->Valid() || !note.after || !note.before.Holds(numbers_->State())) return;
  // A write past the end leaves slots between that the cache does not know.
  if (slot > numbers_->Slots()) {
    numbers_->Clear();
    return;
  }
  numbers_->Set(slot, {mark.belegt, mark.nummer, mark.ext});
  numbers_->SetState(*note.after);
}
