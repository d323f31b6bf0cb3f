// Record store: the move journal of compaction. Before Reorganize copies a record
// from its source slot to a free target slot it writes (source, target) to
// "<file>.umzug" beside the record file, and empties that file once the source is
// freed. A copy that ended in between (a crash, a kill) leaves the pair there; the
// next Reorganize, or the next open of the file while no copy holds the guard,
// finishes the move: when the target holds the record (in use, the same bytes as
// the source), the source is freed, else the target. The journal is written under
// the guard, so a journal found while the guard is free was left by a copy that
// ended. A done move is overwritten with (-1, -1), which names no move.
#include <cstring>
#include <vector>

#include "core/record_store.h"
#include "core/file_error.h"
#include "core/record_stream.h"

namespace {

constexpr std::size_t kJournalBytes = 8;  // source slot, target slot (int32, little-endian)

void PutInt(unsigned char* p, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::int32_t IntAt(const unsigned char* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::string CDatenDatei::MoveJournalPath() const { return GetPath() + ".umzug"; }

bool CDatenDatei::JournalMove(int source, int target) {
  try {
    if (!journal_.IsOpen()) {
      const plat::File::Create create = private_ ? plat::File::Create::KeepPrivate : plat::File::Create::Keep;
      journal_.Open(MoveJournalPath(), plat::File::Access::ReadWrite, create);
    }
    unsigned char bytes[kJournalBytes];
    PutInt(bytes, source);
    PutInt(bytes + 4, target);
    journal_.Seek(0);
    journal_.Write(bytes, sizeof bytes);
    move_pending_ = source >= 0;
    return true;
  } catch (const plat::FileException& e) {
    ShowFileError(MoveJournalPath(), e);
    return false;
  }
}

void CDatenDatei::CloseMoveJournal() {
  if (!journal_.IsOpen()) return;
  journal_.Close();
  if (!move_pending_) plat::RemoveFile(MoveJournalPath());
  move_pending_ = false;
}

void CDatenDatei::FinishMoveAtOpen() {
  if (read_only_ || guard_depth_ > 0 || !plat::FileExists(MoveJournalPath())) return;
  try {
    if (!file_.TryLock(kGuardPos, 1)) return;  // a running copy may be moving: it finishes itself
  } catch (const plat::FileException&) {
    return;
  }
  guard_depth_ = 1;
  FinishLeftMove();
  UnlockGuard();
}

// The guard is held.
bool CDatenDatei::FinishLeftMove() {
  const std::string path = MoveJournalPath();
  if (!plat::FileExists(path)) return true;
  unsigned char bytes[kJournalBytes] = {};
  std::size_t got = 0;
  try {
    plat::File journal;
    journal.Open(path, plat::File::Access::Read);
    got = journal.Read(bytes, sizeof bytes);
    if (got == kJournalBytes && !ResolveMove(IntAt(bytes), IntAt(bytes + 4))) return false;
  } catch (const plat::FileException& e) {
    ShowError(e);
    return false;
  }
  plat::FileCause cause = plat::FileCause::None;
  if (plat::RemoveFile(path, &cause) || cause == plat::FileCause::FileNotFound) return true;
  ShowFileError(path, cause);
  return false;
}

// Frees the source when the target holds the record, else the target. Throws
// plat::FileException.
bool CDatenDatei::ResolveMove(std::int32_t source, std::int32_t target) {
  const std::int64_t length = file_.Length();
  const auto size = static_cast<std::size_t>(record_size_);
  const std::int64_t source_pos = static_cast<std::int64_t>(source) * record_size_;
  const std::int64_t target_pos = static_cast<std::int64_t>(target) * record_size_;
  // Only a pair as compaction writes it: a target before its source, both whole.
  if (target < 0 || source <= target || source_pos + record_size_ > length) return true;
  std::vector<unsigned char> from(size), to(size);
  file_.Seek(source_pos);
  file_.Read(from.data(), size);
  file_.Seek(target_pos);
  file_.Read(to.data(), size);
  CRecordStream belegt(record_size_, CRecordStream::kLoad);
  if (!belegt.HasBuffer()) return false;
  std::memcpy(belegt.GetBuffer(), to.data(), size);
  if (scrambled_) belegt.Unscramble(1);
  const bool copied =
      belegt.GetBuffer()[0] == 1 && std::memcmp(from.data() + 1, to.data() + 1, size - 1) == 0;
  return FreeSlot(copied ? source : target);
}

// Writes Belegt 0 into the slot's first byte, under the slot's lock.
bool CDatenDatei::FreeSlot(int slot) {
  const std::int64_t pos = static_cast<std::int64_t>(slot) * record_size_;
  CRecordStream mark(1, CRecordStream::kStore);
  char zero = 0;
  mark.ExchangeByte(zero);
  if (scrambled_) mark.Scramble();
  if (!LockRange(pos, record_size_)) return false;
  try {
    file_.Seek(pos);
    file_.Write(mark.GetBuffer(), 1);
  } catch (const plat::FileException&) {
    UnlockRange(pos, record_size_);
    throw;
  }
  return UnlockRange(pos, record_size_) != 0;
}
