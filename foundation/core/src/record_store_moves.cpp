// Record store: one move of compaction and its journal. A move reads the record
// at its source slot again under the source's lock and keeps that lock until the
// source is freed: a save by another copy either lands before the move and is
// carried along, or waits for the lock and then finds the record at its new slot;
// a scan whose window holds the source waits too, so it never sees the record in
// both slots.
//
// Before the copy to the free target slot the move writes "<file>.umzug" beside
// the record file: the record size, source and target, the source's bytes as the
// move read them and the bytes it writes to the target. After the source is freed
// the journal is overwritten with a header that names no move. A copy that ended
// in between (a crash, a kill) leaves the move there; the next Reorganize, or the
// next open while no copy holds the guard, finishes it: only when the target
// holds the written bytes and the source the read ones (freed or not) is the
// source freed. A journal that does not match its file (the file was replaced, as
// a restore does) is dropped and never applied. The journal is written under the
// guard, so one found while the guard is free was left by a copy that ended.
// Before its first entry a compaction marks in the count file that a journal may
// lie there, and clears the mark once none is left; an open looks for a journal
// only while the mark is set (and once after it mapped the count file, for one
// left by a copy that had none), so that it needs no look at the folder.
#include <cstring>
#include <vector>

#include "core/record_store.h"
#include "core/file_error.h"
#include "core/record_stream.h"
#include "platform/little_endian.h"

namespace {

// "UMZG", record size, source, target, written byte count (int32 each,
// little-endian), then the source's bytes and the written bytes.
constexpr unsigned char kMagic[4] = {'U', 'M', 'Z', 'G'};
constexpr std::size_t kHeaderBytes = 20;
// The journal of earlier versions: source and target only.
constexpr std::size_t kPairBytes = 8;

std::vector<unsigned char> JournalEntry(int record_size, int source, int target, const unsigned char* held,
                                        const unsigned char* written, int written_bytes) {
  const std::size_t body = held ? static_cast<std::size_t>(record_size) + static_cast<std::size_t>(written_bytes) : 0;
  std::vector<unsigned char> entry(kHeaderBytes + body);
  std::memcpy(entry.data(), kMagic, sizeof kMagic);
  plat::StoreLE<std::int32_t>(entry.data() + 4, record_size);
  plat::StoreLE<std::int32_t>(entry.data() + 8, source);
  plat::StoreLE<std::int32_t>(entry.data() + 12, target);
  plat::StoreLE<std::int32_t>(entry.data() + 16, held ? written_bytes : 0);
  if (held) {
    std::memcpy(entry.data() + kHeaderBytes, held, static_cast<std::size_t>(record_size));
    std::memcpy(entry.data() + kHeaderBytes + record_size, written, static_cast<std::size_t>(written_bytes));
  }
  return entry;
}

}  // namespace

std::string CDatenDatei::MoveJournalPath() const { return GetPath() + kMoveJournalSuffix; }

bool CDatenDatei::WriteJournal(const std::vector<unsigned char>& entry, bool pending) {
  try {
    if (!journal_.IsOpen()) {
      MarkJournal();
      journal_.Open(MoveJournalPath(), plat::File::Access::ReadWrite, CreateRule());
    }
    journal_.Seek(0);
    journal_.Write(entry.data(), entry.size());
    move_pending_ = pending;
    return true;
  } catch (const plat::FileException& e) {
    ShowFileError(MoveJournalPath(), e);
    return false;
  }
}

bool CDatenDatei::CloseMoveJournal() {
  if (!journal_.IsOpen()) return false;
  journal_.Close();
  const bool left = move_pending_ || !plat::RemoveFile(MoveJournalPath());
  move_pending_ = false;
  return left;
}

CDatenDatei::MoveResult CDatenDatei::MoveRecord(CNumberedRecord& work, int source, int target) {
  const std::int64_t pos = static_cast<std::int64_t>(source) * record_size_;
  if (!LockRange(pos, record_size_)) return MoveResult::kFailed;
  MoveResult result = MoveResult::kFailed;
  try {
    result = MoveLocked(work, source, target);
  } catch (const plat::FileException& e) {
    ShowError(e);
  }
  if (!UnlockRange(pos, record_size_)) result = MoveResult::kFailed;
  return result;
}

// The source's lock is held. Throws plat::FileException.
CDatenDatei::MoveResult CDatenDatei::MoveLocked(CNumberedRecord& work, int source, int target) {
  const auto size = static_cast<std::size_t>(record_size_);
  const std::int64_t source_pos = static_cast<std::int64_t>(source) * record_size_;
  std::vector<unsigned char> held(size);
  file_.Seek(source_pos);
  if (file_.Read(held.data(), size) < size) return MoveResult::kFree;  // torn: never in use
  CRecordStream stream(record_size_, CRecordStream::kLoad);
  if (!stream.HasBuffer()) return MoveResult::kFailed;
  std::memcpy(stream.GetBuffer(), held.data(), size);
  if (scrambled_) stream.Unscramble(record_size_);
  work.Dnr = source;
  work.Serialize(stream);
  if (work.Belegt != 1) return MoveResult::kFree;  // deleted by another copy since the scan read it

  work.OnMove(source, target);
  work.Dnr = target;
  stream.Restart(CRecordStream::kStore);
  if (!work.IsValid() && !work.Repair()) return MoveResult::kFailed;
  work.Serialize(stream);
  if (scrambled_) stream.Scramble();
  const int written = stream.GetPosition();
  if (!WriteJournal(JournalEntry(record_size_, source, target, held.data(), stream.GetBuffer(), written), true))
    return MoveResult::kFailed;

  const std::int64_t target_pos = static_cast<std::int64_t>(target) * record_size_;
  if (!LockRange(target_pos, record_size_)) return MoveResult::kFailed;
  NoteChange();
  try {
    file_.Seek(target_pos);
    file_.Write(stream.GetBuffer(), static_cast<std::size_t>(written));
  } catch (const plat::FileException&) {
    UnlockRange(target_pos, record_size_);
    throw;
  }
  if (!UnlockRange(target_pos, record_size_)) return MoveResult::kFailed;
  const unsigned char freed = FreedByte();
  NoteChange();
  file_.Seek(source_pos);
  file_.Write(&freed, 1);
  return WriteJournal(JournalEntry(record_size_, -1, -1, nullptr, nullptr, 0), false) ? MoveResult::kMoved
                                                                                      : MoveResult::kFailed;
}

void CDatenDatei::FinishMoveAtOpen() {
  if (read_only_ || guard_depth_ > 0) return;
  const std::optional<plat::SharedCounters::Reading> mark = counters_.Load(kJournalMark);
  const bool marked = mark && mark->value != 0;
  const bool look = !mark || !journal_looked_;
  journal_looked_ = true;
  if (!marked && !(look && plat::FileExists(MoveJournalPath()))) return;
  try {
    if (!file_.TryLock(kGuardPos, 1)) return;  // a running copy may be moving: it finishes itself
  } catch (const plat::FileException&) {
    return;
  }
  TookGuard();
  if (FinishLeftMove()) ClearJournalMark();
  UnlockGuard();
}

// The guard is held.
bool CDatenDatei::FinishLeftMove() {
  const std::string path = MoveJournalPath();
  if (!plat::FileExists(path)) return true;
  try {
    plat::File journal;
    journal.Open(path, plat::File::Access::Read);
    // No entry is longer than a header and two records; a longer file is no journal of this store.
    const std::size_t limit = kHeaderBytes + 2 * static_cast<std::size_t>(record_size_) + 1;
    std::vector<unsigned char> bytes(limit);
    bytes.resize(journal.Read(bytes.data(), limit));
    if (!ResolveJournal(bytes)) return false;
  } catch (const plat::FileException& e) {
    ShowError(e);
    return false;
  }
  plat::FileCause cause = plat::FileCause::None;
  if (plat::RemoveFile(path, &cause) || cause == plat::FileCause::FileNotFound) return true;
  ShowFileError(path, cause);
  return false;
}

// Finishes the move the journal names when the file still holds it half done;
// anything else is left as it is. Throws plat::FileException.
bool CDatenDatei::ResolveJournal(const std::vector<unsigned char>& bytes) {
  if (bytes.size() == kPairBytes) return ResolvePair(plat::LoadLE<std::int32_t>(bytes.data()), plat::LoadLE<std::int32_t>(bytes.data() + 4));
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return true;
  const std::int32_t source = plat::LoadLE<std::int32_t>(bytes.data() + 8), target = plat::LoadLE<std::int32_t>(bytes.data() + 12);
  const std::int32_t written = plat::LoadLE<std::int32_t>(bytes.data() + 16);
  const auto size = static_cast<std::size_t>(record_size_);
  if (plat::LoadLE<std::int32_t>(bytes.data() + 4) != record_size_ || target < 0 || source <= target || written < 1 ||
      written > record_size_ || bytes.size() < kHeaderBytes + size + static_cast<std::size_t>(written))
    return true;
  const unsigned char* held = bytes.data() + kHeaderBytes;
  const unsigned char* copy = held + size;
  std::vector<unsigned char> from(size), to(static_cast<std::size_t>(written));
  if (!ReadWhole(source, from.data(), size) || !ReadWhole(target, to.data(), to.size())) return true;
  const bool copied = std::memcmp(to.data(), copy, to.size()) == 0;
  const bool source_held = std::memcmp(from.data() + 1, held + 1, size - 1) == 0 &&
                           (from[0] == held[0] || from[0] == FreedByte());
  return !(copied && source_held) || FreeSlot(source);
}

// A journal of an earlier version names only the slots: the source is freed
// only when the target holds the same record (in use, the same bytes).
bool CDatenDatei::ResolvePair(std::int32_t source, std::int32_t target) {
  const auto size = static_cast<std::size_t>(record_size_);
  if (target < 0 || source <= target) return true;
  std::vector<unsigned char> from(size), to(size);
  if (!ReadWhole(source, from.data(), size) || !ReadWhole(target, to.data(), size)) return true;
  CRecordStream belegt(record_size_, CRecordStream::kLoad);
  if (!belegt.HasBuffer()) return false;
  std::memcpy(belegt.GetBuffer(), to.data(), size);
  if (scrambled_) belegt.Unscramble(1);
  const bool copied =
      belegt.GetBuffer()[0] == 1 && std::memcmp(from.data() + 1, to.data() + 1, size - 1) == 0;
  return !copied || FreeSlot(source);
}

// The first n bytes of a slot; false when the file does not hold them all.
// Throws plat::FileException.
bool CDatenDatei::ReadWhole(int slot, unsigned char* bytes, std::size_t n) {
  file_.Seek(static_cast<std::int64_t>(slot) * record_size_);
  return file_.Read(bytes, n) == n;
}

unsigned char CDatenDatei::FreedByte() const {
  CRecordStream mark(1, CRecordStream::kStore);
  char zero = 0;
  mark.ExchangeByte(zero);
  if (scrambled_) mark.Scramble();
  return mark.GetBuffer()[0];
}

// Writes Belegt 0 into the slot's first byte, under the slot's lock.
bool CDatenDatei::FreeSlot(int slot) {
  const std::int64_t pos = static_cast<std::int64_t>(slot) * record_size_;
  const unsigned char freed = FreedByte();
  if (!LockRange(pos, record_size_)) return false;
  NoteChange();
  try {
    file_.Seek(pos);
    file_.Write(&freed, 1);
  } catch (const plat::FileException&) {
    UnlockRange(pos, record_size_);
    throw;
  }
  return UnlockRange(pos, record_size_) != 0;
}
