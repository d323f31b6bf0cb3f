// Record store: the file's state and its count file. The count file
// "<file>.zaehler" holds two counters that every store shares: the changes of
// the record file (raised just before each write of a record, a move, a cut or
// an emptying, so that a write that a kill cut short is counted too) and the
// mark of a compaction that may have left a move journal. It is made by the
// first store that opens the record file, with the record file's access bits (in
// a folder the machine's users share, with the folder's rule, as the record
// file), so that whoever may write the one may write the other. Every store
// counts where it can; a state proves a cache current only where the count file
// is whole and lies on this machine's own disks (plat::SharedCounters::IsLocal),
// and only once the file's last change lies kSettleNs behind the stamp clock.
#include "core/record_store.h"

std::string CDatenDatei::ChangeCountPath() const { return GetPath() + kChangeCountSuffix; }

void CDatenDatei::OpenChangeCount(const std::string& path) {
  if (path != counters_path_) {
    counters_.Close();
    counters_path_ = path;
    journal_looked_ = false;
  } else if (counters_.IsOpen()) {
    return;
  }
  int mode = 0600;
  try {
    mode = file_.Mode();
  } catch (const plat::FileException&) {
    // A new count file is then its owner's alone.
  }
  counters_.Open(path + kChangeCountSuffix, kCounters, !read_only_, mode);
}

void CDatenDatei::NoteChange(std::uint64_t n) { counters_.Add(kChanges, n); }

// The count first: every write that it does not count yet is counted before it
// is made, so a cache filled by reading the file after this sees it or is stale.
// Every cache is filled after its state is read, so any write that the state
// does not show gets a later change time; the clock is read here only for the
// age of the file's last change.
CDatenDatei::FileState CDatenDatei::StateNow() {
  const std::int64_t clock = plat::StampClockNs();
  const std::optional<plat::SharedCounters::Reading> count = counters_.Load(kChanges);
  FileState state;
  state.stamp = file_.Stamp();
  state.counted = count.has_value() && counters_.IsLocal();
  state.settled = clock - state.stamp.ctime_ns >= kSettleNs;
  if (count) {
    state.count_id = count->id;
    state.changes = count->value;
  }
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
  if (counters.Open(path + kChangeCountSuffix, kCounters, false, 0)) counters.Add(kChanges, 1);
}

void CDatenDatei::MarkJournal() { counters_.Store(kJournalMark, 1); }

void CDatenDatei::ClearJournalMark() { counters_.Store(kJournalMark, 0); }
