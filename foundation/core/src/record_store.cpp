// Record store: binding, opening, locking, reading and writing single records.
#include "core/record_store.h"

#include <cstring>

#include "core/data_path.h"
#include "core/file_error.h"
#include "core/message_sink.h"
#include "core/private_file.h"
#include "core/record.h"
#include "core/record_stream.h"
#include "platform/little_endian.h"
#include "platform/msgbox_flags.h"
#include "record_number_cache.h"
#include "record_store_scan.h"

namespace {

// Milliseconds between two tries for a lock and the longest wait in all. The constructor copies
// both, so SetDefaultLockTiming reaches only stores made after it.
int g_default_retry_ms = 500;
int g_default_limit_ms = 5000;

// Bytes 0, 1 to 4 and 5 to 8 of a record, the part PeekSlot decodes without reading the rest.
constexpr int kBaseBytes = 9;  // Belegt, Nummer, Extern

}  // namespace

CDatenDatei::CDatenDatei()
    : scan_(std::make_unique<Scan>()),
      numbers_(std::make_unique<CNumberCache>()),
      retry_ms_(g_default_retry_ms),
      limit_ms_(g_default_limit_ms) {}

CDatenDatei::~CDatenDatei() { file_.Close(); }

void CDatenDatei::SetLockTiming(int retry_ms, int limit_ms) {
  retry_ms_ = retry_ms;
  limit_ms_ = limit_ms;
}

void CDatenDatei::SetDefaultLockTiming(int retry_ms, int limit_ms) {
  g_default_retry_ms = retry_ms;
  g_default_limit_ms = limit_ms;
}

// Measures the record size by storing the prototype once; the stream's position afterwards is the
// size that every slot position is computed from. Without a buffer the store keeps its former
// settings.
void CDatenDatei::Setup(CRecord& prototype, int buffer_size, const std::string& file_name, int keep,
                        int append_at_end) {
  CRecordStream stream(buffer_size, CRecordStream::kStore);
  if (!stream.HasBuffer()) return;
  prototype.Serialize(stream);
  file_name_ = file_name;
  record_size_ = stream.GetPosition();
  keep_nummer_ = keep_extern_ = keep != 0;
  append_at_end_ = append_at_end != 0;
  // The cached numbers belong to the file and record size set before.
  numbers_->Clear();
  // A mismatch only warns: the measured size stays in use.
  CheckControlSize(record_size_);
}

int CDatenDatei::CheckControlSize(int measured) {
  if (measured == control_size_) return 1;
  ShowStandardMessage("WARNUNG!!\nControlSize stimmt nicht überein.\nSize=" + std::to_string(measured) +
                          " ControlSize=" + std::to_string(control_size_) +
                          "\nDaten können beschädigt werden!!Datei " + file_name_,
                      plat::kMbOk);
  return 0;
}

// Switching on fills nothing here; ReadSlot and NoteWrite add entries as records pass through
// them.
void CDatenDatei::EnableNumberIndex(int on) {
  index_on_ = on != 0;
  if (!index_on_) ClearIndex();
}

void CDatenDatei::ClearIndex() {
  index_.clear();
  index_order_.clear();
  index_in_order_ = true;
}

std::string CDatenDatei::GetPath() const { return GetDataPath(file_name_); }

void CDatenDatei::ShowError(const plat::FileException& e) const { ShowFileError(GetPath(), e); }

// Calls nest: while the store is open a further Open only counts, and each successful one needs
// its own Close. A failed Open has counted nothing and must not be closed.
int CDatenDatei::Open() {
  if (open_count_ > 0) {
    ++open_count_;
    return 1;
  }
  if (!Usable()) return 0;
  const std::string path = GetPath();
  if (!KeptHandleFits(path)) {
    plat::FileCause cause = plat::FileCause::None;
    // A read-only store never creates the file; otherwise CreateRule decides how a missing one is
    // made.
    const bool ok = read_only_ ? file_.TryOpen(path, plat::File::Access::Read, plat::File::Create::No, &cause)
                               : file_.TryOpen(path, plat::File::Access::ReadWrite, CreateRule(), &cause);
    if (!ok) {
      ShowFileError(path, cause);
      return 0;
    }
  }
  open_count_ = 1;
  // Must come before FinishMoveAtOpen, which reads the journal mark from the count file.
  OpenChangeCount(path);
  FinishMoveAtOpen();
  return 1;
}

// A handle kept from the last operation is used again while the file still has
// its name: a file removed or replaced (a restore renames over it) is opened anew.
bool CDatenDatei::KeptHandleFits(const std::string& path) const {
  if (!file_.IsOpen() || file_.path() != path) return false;
  // A handle that cannot be asked counts as unfit, so Open tries the path anew and reports what it
  // finds there.
  try {
    return file_.IsLinked();
  } catch (const plat::FileException&) {
    return false;
  }
}

// The handle is kept on this machine's own file systems, where a handle tells
// that its file was replaced.
void CDatenDatei::Close() {
  // A Close too many is ignored, which also covers callers still inside an operation when Reset or
  // a failed Truncate has set the count to 0.
  if (open_count_ <= 0) return;
  if (--open_count_ == 0 && !counters_.IsLocal()) file_.Close();
}

void CDatenDatei::DropKeptHandle() {
  if (open_count_ == 0) file_.Close();
}

// Drops the handle whatever the open count. The locks go with the handle, so the guard depth
// returns to 0 too, and index, number cache and scan start over.
void CDatenDatei::Reset() {
  file_.Close();
  open_count_ = 0;
  guard_depth_ = 0;
  ClearIndex();
  numbers_->Clear();
  *scan_ = Scan();
  counters_.Close();
  counters_path_.clear();
}

void CDatenDatei::SetReadOnly(int on) {
  read_only_ = on != 0;
  // A kept handle has the access it was opened with, so the next Open must not use it again.
  DropKeptHandle();
}

void CDatenDatei::SetPrivate(int on) {
  private_ = on != 0;
  DropKeptHandle();
}

plat::File::Create CDatenDatei::CreateRule() const {
  return private_ && IsForItsOwnerOnly(GetPath()) ? plat::File::Create::KeepPrivate : plat::File::Create::Keep;
}

// Reports its own failures, a timeout as well as a file error, so callers just return. A 1 must be
// matched by UnlockRange with the same range.
int CDatenDatei::LockRange(std::int64_t pos, std::int64_t count) {
  try {
    if (file_.LockWait(pos, count, limit_ms_, retry_ms_)) return 1;
  } catch (const plat::FileException& e) {
    ShowError(e);
    return 0;
  }
  ShowStandardMessage("Zeitüberschreitung: Die Datei ist von einem anderen Programm gesperrt.\n" + GetPath() +
                          "\nBitte versuchen Sie es gleich noch einmal.",
                      plat::kMbOk);
  return 0;
}

int CDatenDatei::UnlockRange(std::int64_t pos, std::int64_t count) {
  try {
    file_.Unlock(pos, count);
    return 1;
  } catch (const plat::FileException& e) {
    ShowError(e);
    return 0;
  }
}

int CDatenDatei::GetRecordCount() {
  if (!Usable()) return 0;
  std::int64_t length = 0;
  try {
    if (IsOpen()) {
      length = file_.Length();
    } else {
      // Looks through a handle of its own that creates nothing, so counting the records of a
      // missing file gives 0 and leaves it missing.
      plat::File probe;
      if (!probe.TryOpen(GetPath(), plat::File::Access::Read, plat::File::Create::No)) return 0;
      length = probe.Length();
    }
  } catch (const plat::FileException&) {
    return 0;
  }
  // Rounds up, so a torn last record counts as a slot: 250 bytes with records of 100 give 3.
  // ReadSlot then delivers that slot as not in use.
  return static_cast<int>((length + record_size_ - 1) / record_size_);
}

int CDatenDatei::Read(int slot, CRecord& record) { return ReadSlot(slot, record, nullptr) == 1 ? 1 : 0; }

// Returns 1 when read, 0 on failure and -1 when expect is given and the slot does not hold that
// number in use. Index look-ups can thus tell a stale entry from an error; Read passes no expect
// and so never meets -1.
int CDatenDatei::ReadSlot(int slot, CRecord& record, const std::int32_t* expect, int mode) {
  if (!Open()) return 0;
  if (slot < 0 || slot >= GetRecordCount()) {
    Close();
    return 0;
  }
  const std::int64_t pos = static_cast<std::int64_t>(slot) * record_size_;
  CRecordStream stream(record_size_, CRecordStream::kLoad);
  if (!stream.HasBuffer() || !LockRange(pos, record_size_)) {
    Close();
    return 0;
  }
  bool repaired = false;
  try {
    file_.Seek(pos);
    const bool torn = file_.Read(stream.GetBuffer(), static_cast<std::size_t>(record_size_)) <
                      static_cast<std::size_t>(record_size_);
    if (scrambled_) stream.Unscramble(record_size_);
    if (expect) {
      // The numbers are decoded into a base record first, so the caller's record stays untouched
      // when the slot holds another one. Restart lets the same bytes be decoded again in full.
      CNumberedRecord base;
      base.Serialize(stream);
      stream.Restart(CRecordStream::kLoad);
      if (torn || base.Belegt != 1 || (mode == kByExtern ? base.Extern : base.Nummer) != *expect) {
        const int unlocked = UnlockRange(pos, record_size_);
        Close();
        base.Dnr = slot;
        if (torn) base.Belegt = 0;
        // Corrects the index with what the slot really holds, so the stale entry is not followed
        // again.
        SetIndexEntry(base);
        return unlocked ? -1 : 0;
      }
    }
    record.Dnr = slot;
    record.Serialize(stream);
    // After Serialize, which would otherwise set Belegt from the incomplete bytes.
    if (torn) record.Belegt = 0;
    // Taken before Repair, so the mark says what the file holds and not what the repair made of
    // it; WriteChecked compares against it.
    if (record.IsNumbered()) {
      auto& numbered = static_cast<CNumberedRecord&>(record);
      numbered.slot_mark = {true, numbered.Belegt, numbered.Nummer, numbered.Extern};
    }
    repaired = !record.IsValid();
    if (repaired && !record.Repair()) {
      UnlockRange(pos, record_size_);
      Close();
      return 0;
    }
    // Written back under the lock still held from the read, so no other copy's save can fall in
    // between. A torn record is left as it is.
    if ((repaired || record.NeedsRewrite()) && !torn && !read_only_) PutRecord(record);
  } catch (const plat::FileException& e) {
    return FailRecordAccess(pos, e);
  }
  const int unlocked = UnlockRange(pos, record_size_);
  Close();
  if (index_on_ && record.IsNumbered()) SetIndexEntry(record);
  return unlocked;
}

// Unlocks and closes before the message, so other copies do not wait for a lock while it is on the
// screen.
int CDatenDatei::FailRecordAccess(std::int64_t pos, const plat::FileException& e) {
  UnlockRange(pos, record_size_);
  Close();
  ShowError(e);
  return 0;
}

// Reads just the leading bytes of a slot. The file must be open, and a caller that acts on the
// answer must hold the slot's lock, or it may be out of date at once.
CNumberedRecord::SlotMark CDatenDatei::PeekSlot(int slot, plat::FileStamp* stamp) {
  unsigned char bytes[kBaseBytes] = {};
  const std::int64_t pos = static_cast<std::int64_t>(slot) * record_size_;
  // Taken once, so the length judged here and the stamp handed out belong to the same moment.
  const plat::FileStamp now = file_.Stamp();
  if (stamp) *stamp = now;
  const std::int64_t length = now.length;
  const int width = record_size_ < kBaseBytes ? record_size_ : kBaseBytes;
  if (pos < length) {
    file_.Seek(pos);
    file_.Read(bytes, static_cast<std::size_t>(width));
  }
  if (scrambled_) {
    // Only the first bytes are unscrambled, so the scheme must not let them depend on later ones.
    CRecordStream stream(width, CRecordStream::kLoad);
    std::memcpy(stream.GetBuffer(), bytes, static_cast<std::size_t>(width));
    stream.Unscramble(width);
    std::memcpy(bytes, stream.GetBuffer(), static_cast<std::size_t>(width));
  }
  CNumberedRecord::SlotMark mark;
  mark.known = true;
  // Past the end or torn: not in use, as Read delivers it.
  mark.belegt = pos + record_size_ > length ? 0 : static_cast<std::int8_t>(bytes[0]);
  if (width == kBaseBytes) {
    mark.nummer = plat::LoadLE<std::int32_t>(bytes + 1);
    mark.ext = plat::LoadLE<std::int32_t>(bytes + 5);
  }
  return mark;
}

// Neither opens nor locks: callers do both. False means that nothing was written; an error in the
// file throws.
bool CDatenDatei::PutRecord(CRecord& record) {
  CRecordStream stream(record_size_, CRecordStream::kStore);
  if (!stream.HasBuffer() || (!record.IsValid() && !record.Repair())) return false;
  record.Serialize(stream);
  if (scrambled_) stream.Scramble();
  // Counted before the bytes go out, so that even a write that breaks off halfway makes the change
  // known.
  NoteChange();
  file_.Seek(static_cast<std::int64_t>(record.Dnr) * record_size_);
  file_.Write(stream.GetBuffer(), static_cast<std::size_t>(stream.GetPosition()));
  // Moves the mark on to the new values; otherwise the next Write of the same object would take
  // its own save for another copy's change.
  if (record.IsNumbered()) {
    auto& numbered = static_cast<CNumberedRecord&>(record);
    numbered.slot_mark = {true, numbered.Belegt, numbered.Nummer, numbered.Extern};
  }
  return true;
}

int CDatenDatei::Write(CRecord& record) { return WriteRecord(record, true); }

int CDatenDatei::WriteRecord(CRecord& record, bool check) {
  // Open stands last, so a write refused for the other reasons has nothing to close.
  if (read_only_ || record.Dnr < 0 || !Open()) return 0;
  // Only a record read or written before has a mark to compare; a new one goes straight to its
  // slot.
  if (check && record.IsNumbered() && static_cast<CNumberedRecord&>(record).slot_mark.known) {
    const int ok = WriteChecked(static_cast<CNumberedRecord&>(record));
    Close();
    return ok;
  }
  const std::int64_t pos = static_cast<std::int64_t>(record.Dnr) * record_size_;
  if (!LockRange(pos, record_size_)) {
    Close();
    return 0;
  }
  try {
    if (!PutRecord(record)) {
      UnlockRange(pos, record_size_);
      Close();
      return 0;
    }
  } catch (const plat::FileException& e) {
    return FailRecordAccess(pos, e);
  }
  const int unlocked = UnlockRange(pos, record_size_);
  Close();
  // Done even when unlocking failed, since the bytes are in the file by then.
  NoteWrite(record);
  return unlocked;
}

// Writes a record the store read or wrote before only where its slot still
// holds it as it was then. A record that another copy moved while compacting the
// file is found again by its numbers. One that another copy gave another
// Extern (renumbered) stays in its slot with its Nummer: it is not written, and
// the message says it was changed, not deleted.
int CDatenDatei::WriteChecked(CNumberedRecord& record) {
  // Copied, because PutRecord overwrites the record's own mark.
  const CNumberedRecord::SlotMark mark = record.slot_mark;
  bool changed = false;
  // The record can move again between the scan and the next lock, so the search is repeated, but
  // not without end.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::int64_t pos = static_cast<std::int64_t>(record.Dnr) * record_size_;
    // Held over both the comparison and the write, so that the slot cannot change in between.
    if (!LockRange(pos, record_size_)) return 0;
    bool same = false;
    try {
      const CNumberedRecord::SlotMark now = PeekSlot(record.Dnr);
      same = now.belegt == mark.belegt && now.nummer == mark.nummer && now.ext == mark.ext;
      // With a mark of Nummer 12 and Extern 40, a slot now holding 12 and 41 was changed and ends
      // the search; one holding 13 and 40 is another record, so the file is scanned.
      changed = !same && mark.belegt == 1 && now.belegt == 1 && now.nummer == mark.nummer;
      if (same && !PutRecord(record)) {
        UnlockRange(pos, record_size_);
        return 0;
      }
    } catch (const plat::FileException& e) {
      UnlockRange(pos, record_size_);
      ShowError(e);
      return 0;
    }
    if (!UnlockRange(pos, record_size_)) return 0;
    if (same) {
      NoteWrite(record);
      return 1;
    }
    if (changed) break;
    // Runs after the slot was unlocked. A record that was not in use has no place to be found
    // again, so it gets -1 and the message.
    const int moved = mark.belegt == 1 ? ScanForMark(mark.nummer, mark.ext) : -1;
    if (moved == kScanFailed) return 0;
    if (moved < 0) break;
    record.Dnr = moved;
  }
  ShowStandardMessage("Der Datensatz Nr. " + std::to_string(mark.nummer) +
                          (changed ? " wurde inzwischen von einem anderen Benutzer geändert und kann nicht gespeichert "
                                     "werden. Bitte öffnen Sie ihn erneut.\n"
                                   : " wurde inzwischen von einem anderen Programm gelöscht und kann nicht gespeichert "
                                     "werden.\n") +
                          GetPath(),
                      plat::kMbOk);
  return 0;
}

// Keeps the number index in step with a record written outside a scan.
void CDatenDatei::NoteWrite(const CRecord& record) {
  if (index_on_ && record.IsNumbered()) SetIndexEntry(record);
}

int CDatenDatei::Truncate(int slots) {
  if (read_only_ || slots < 0 || !Open()) return 0;
  NoteChange();
  try {
    file_.SetLength(static_cast<std::int64_t>(slots) * record_size_);
  } catch (const plat::FileException&) {
    // Drops the handle at every nesting depth; the Close calls still to come from outer callers
    // then do nothing.
    file_.Close();
    open_count_ = 0;
    return 0;
  }
  Close();
  return 1;
}

int CDatenDatei::DeleteAll() {
  // Cleared even if the deletion fails later: both are only copies of what the file holds.
  ClearIndex();
  numbers_->Clear();
  if (read_only_) return 0;
  // A missing file is already empty; going on would let Open create it.
  if (!IsOpen() && !plat::FileExists(GetPath())) return 1;
  if (!Open()) return 0;
  if (!LockGuard()) {
    Close();
    return 0;
  }
  int ok = 1;
  NoteChange();
  try {
    file_.SetLength(0);
  } catch (const plat::FileException& e) {
    ShowStandardMessage(std::string(e.what()).substr(0, 199), plat::kMbOk);
    ok = 0;
  }
  // Reached after a failed SetLength too, so guard and open count are given back either way.
  UnlockGuard();
  Close();
  return ok;
}
