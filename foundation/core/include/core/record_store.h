// CDatenDatei keeps all records of one class in one file of fixed-size records:
// record i (its Dnr) occupies bytes i * size .. (i + 1) * size - 1; there is no
// header. Files are opened with full sharing so that several running copies can
// work on one data folder; each read and write locks the record's byte range,
// each scan window its range, and number assignment plus the write of a new
// record hold a fixed guard range, so two copies never get the same slot or number.
// A lock is waited for up to a limit; a time-out is shown. Saving a record that
// another copy has moved (Reorganize) goes to its new slot; one it deleted is
// not saved. Reorganize holds a record's lock for the whole of its move (the one
// lock held from one step to the next), so a save during the move waits for it
// and is not lost, and a scan never sees the record in both slots. It journals
// each move in a small file beside the record file, so that a move cut short by
// a crash is finished by the next Reorganize or the next open, and only while the
// file still holds the move (see record_store_moves.cpp).
//
// Caches of a file's contents (the store's own number cache, the callers' indexes
// and their side files) answer only while the file's state proves them current
// (FileState::Holds). Its length and times alone miss a write within one grain
// of the file system's clock, so every store counts each write of the file in a
// small count file beside it ("<file>.zaehler", a working file of the folder:
// record_store_state.cpp). A write is counted just before it is made, under the
// lock it holds, so that one cut short by a kill shows as well. A writer that
// does not count (an older release, another program, a copy whose count file is
// another) shows only in the file's stamp, which cannot tell two writes apart
// within one grain of the clock; so a state proves a cache only when it was read
// at least kSettleNs after the file's last change, and only when its count was
// read from a whole count file on this machine's own disks. A cache filled from
// any other state answers for that fill only: the next look-up reads the file
// again. This store's own writes are no exception.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/record.h"
#include "platform/file.h"
#include "platform/shared_counters.h"

class CNumberCache;
class CNumberedRecord;
class CRecord;
class CRecordFilter;
class CRecordStream;

class CDatenDatei {
 public:
  static constexpr int kWindowBytes = 262144;  // one scan window
  static constexpr int kMaxIndexedSlot = 99999;
  static constexpr std::int32_t kNumberCeiling = 30000000;  // larger Nummer values do not count
  static constexpr int kMaxFreeSlots = 10000;                // free slots that Reorganize tracks
  // Far behind any record: the byte that number assignment and the write of a new
  // record, compaction and emptying hold, so that running copies take turns.
  static constexpr std::int64_t kGuardPos = std::int64_t{1} << 62;

  enum FindMode : int { kByNummer = 0, kByExtern = 1 };

  CDatenDatei();
  virtual ~CDatenDatei();
  CDatenDatei(const CDatenDatei&) = delete;
  CDatenDatei& operator=(const CDatenDatei&) = delete;

  // Binds the store to its class and file: the record size is the stored length
  // of the prototype (measured in a buffer of buffer_size bytes). keep sets both
  // keep-Nummer and keep-Extern. A measured size that differs from ControlSize is
  // reported; the store works with the measured size. A size of 0 or beyond one
  // scan window makes the store refuse every operation.
  void Setup(CRecord& prototype, int buffer_size, const std::string& file_name, int keep, int append_at_end);
  int CheckControlSize(int measured);
  void SetControlSize(int size) { control_size_ = size; }
  int GetControlSize() const { return control_size_; }
  void SetKeepNummer(int on) { keep_nummer_ = on != 0; }
  void SetKeepExtern(int on) { keep_extern_ = on != 0; }
  void EnableNumberIndex(int on);
  void SetScrambled(int on) { scrambled_ = on != 0; }
  // A file the store creates gets access for its owner only (0600), except in
  // a folder that a machine's users share (a machine installation's data
  // folder): there it takes the folder's rule, for every member of the group,
  // as every file the store makes or writes there does (core/private_file.h,
  // platform/shared_folder.h).
  void SetPrivate(int on);
  int IsScrambled() const { return scrambled_; }
  // Read-only: never creates the file and never writes (repaired records are
  // delivered but not written back; Write, Append, DeleteAll, Reorganize fail).
  void SetReadOnly(int on);
  // How long a lock is waited for: at most limit_ms, checking the limit every
  // retry_ms.
  void SetLockTiming(int retry_ms, int limit_ms);
  // The timing that stores made from now on start with (500 ms, 5000 ms).
  static void SetDefaultLockTiming(int retry_ms, int limit_ms);

  const std::string& GetFileName() const { return file_name_; }
  int GetRecordSize() const { return record_size_; }

  // What tells a change of the file: its stamp (length, times, which file) and
  // the changes that every store counts before each write of the file, with the
  // identity of the count file they were read from. counted: the count was read
  // from a whole count file on this machine's own disks. settled: the file's
  // last change (its change time, which no writer can set back) lay at least
  // kSettleNs behind the stamp clock when the state was read, so that any later
  // write, counted or not, gives the file another stamp.
  struct FileState {
    plat::FileStamp stamp;
    bool counted = false;
    bool settled = false;
    std::uint64_t count_id = 0;
    std::uint64_t changes = 0;
    bool operator==(const FileState&) const = default;
    // Whether a cache filled from the file in this state may be kept for later
    // look-ups.
    bool Proves() const { return counted && settled; }
    // The one rule for every cache of a record file: one kept at `kept` holds
    // the file as it is in this state only when this state proves itself and is
    // equal.
    bool Holds(const FileState& kept) const { return Proves() && kept == *this; }
    // Whether the file is as it was in state `other`, whatever the age of its
    // last change: a state read a moment later may have turned settled with
    // the file unchanged.
    bool SameFile(const FileState& other) const {
      return stamp == other.stamp && counted == other.counted && count_id == other.count_id &&
             changes == other.changes;
    }
  };
  // The age of the last change that a state needs to prove a cache: above the
  // coarsest clock of the file systems that a data folder may lie on (FAT's two
  // seconds).
  static constexpr std::int64_t kSettleNs = 2000000000;
  // The file's state now, read while the file is open (it is opened when it is
  // not); false when it cannot be read.
  bool ReadState(FileState* state);
  // The count file beside the record file: its path with this ending.
  static constexpr char kChangeCountSuffix[] = ".zaehler";
  std::string ChangeCountPath() const;
  // The number cache's side file that earlier versions kept beside the record
  // file: a working file of the folder, which a backup leaves out.
  static constexpr char kNumberFileSuffix[] = ".nummern";
  // Counts a change of the record file at path, which a restore has replaced, so
  // that every running copy's caches of it are stale. Nothing without a count file.
  static void NoteReplaced(const std::string& path);
  // GetDataPath of the file name; stores kept elsewhere override it.
  virtual std::string GetPath() const;

  // Nested open: only the outermost Close closes the file (on this machine's
  // own file systems the handle is kept for the next operation, and opened anew
  // when the file was removed or replaced meanwhile).
  int Open();
  int IsOpen() const { return open_count_ > 0; }
  void Close();
  // Closes whatever the open count, empties the number index and ends any scan.
  void Reset();

  int LockRange(std::int64_t pos, std::int64_t count);
  int UnlockRange(std::int64_t pos, std::int64_t count);

  // Slots of the file, ceil(length / size): a partial last record counts (as a
  // slot not in use: a torn record is never delivered as one in use).
  int GetRecordCount();
  // Reads slot i, used or not (the caller looks at Belegt).
  int Read(int slot, CRecord& record);
  // Writes the record at its Dnr; a Dnr at or beyond the end extends the file. A
  // numbered record that the store read or wrote before is written only while its
  // slot still holds it as it was then; when it moved, to the slot that holds it
  // now (Dnr changes); when it is gone, nothing is written and a message says so.
  int Write(CRecord& record);
  // New slot and numbers (unless kept), Belegt 1, written. A failed write leaves
  // the file as long as it was.
  int Append(CRecord& record);
  // Slot, Nummer and Extern that Append would give; 0 when the file could not be
  // scanned to its end.
  int GetNextNumbers(std::int32_t* nummer, std::int32_t* ext, int* slot);
  // The smallest external number at or above start that no slot carries; -1 when
  // the file could not be scanned.
  std::int32_t NextFreeExtern(std::int32_t start);
  // Holds the guard range (and keeps the file open) across several calls, so that
  // a check of the numbers and the Append after it cannot be split by another
  // copy's Append. Nested with the store's own use of the guard; every successful
  // HoldGuard needs one ReleaseGuard. 0 when the guard could not be taken.
  int HoldGuard();
  // As HoldGuard, but without waiting: 0 at once (and nothing shown) while
  // another copy holds the guard.
  int TryHoldGuard();
  void ReleaseGuard();

  // Whether a record in use that the probe's MatchFilter takes lies in the file:
  // 1 or 0, -1 when the file could not be scanned to its end. The scan reads
  // every slot and fills the number assignment's knowledge of the file on the
  // way, so that an Append under the guard held across both takes its numbers
  // from this one read of the file while the file's state stays as the scan
  // found it. The probe must be a numbered record.
  int ScanForMatch(CRecord& probe, const CRecordFilter* filter);
  // The same read of every slot for a cache built from all records in use:
  // each is decoded into `record` and `visit` is called. 1 when the scan came
  // to the end of the file, 0 when it could not. The record must be a numbered
  // one.
  int ScanAll(CRecord& record, const std::function<void()>& visit);
  // What number assignment knows of one slot (a torn last slot: not in use).
  struct SlotNumbers {
    int belegt = 0;
    std::int32_t nummer = 0;
    std::int32_t ext = 0;
    bool operator==(const SlotNumbers&) const = default;
  };
  // What number assignment knows of every slot, when it learnt it for exactly
  // this state and the state proves itself, so that a cache of the caller's
  // written for the state (a side file) can carry it; false else.
  bool KnownNumbers(const FileState& state, std::vector<SlotNumbers>* slots) const;
  // The reverse, for a new program: number assignment takes what such a cache
  // read for the state carries, when the state proves itself. It answers while
  // the file's state holds it, as after a scan of its own.
  void TakeNumbers(const FileState& state, const std::vector<SlotNumbers>& slots);

  // The first record in use whose Nummer (or Extern) equals the value, read into
  // the record when one is given.
  int FindByNumber(std::int32_t value, int mode, CRecord* record);
  int FindByNummer(std::int32_t value, CRecord* record) { return FindByNumber(value, kByNummer, record); }
  int FindByExtern(std::int32_t value, CRecord* record) { return FindByNumber(value, kByExtern, record); }

  // Next record of the caller's sequential scan; 0 at the end (or after StopScan),
  // which also ends the scan. The file stays open while a scan runs.
  int ScanNext(CRecord& record, const CRecordFilter* filter, int include_unused);
  void StopScan();
  // Limits the caller's next scan to the slots first .. end - 1 (an end beyond
  // the file: up to its end), so that a reader of a known stretch of the file
  // reads only that; a scan already running is not changed.
  void LimitNextScan(int first, int end);
  // 1 when the caller's last scan ended early because a window could not be
  // locked or read, so "no more records" did not mean the end of the file.
  int ScanFailed() const;

  int IsIndexValid();
  int SetIndexEntry(const CRecord& record);

  int Truncate(int slots);
  // Empties the file in place (other handles stay valid) under the guard; a
  // missing file is done.
  int DeleteAll();
  // Moves the records in use into the first free slots, keeping their order, and
  // cuts the file behind the last one. Nothing is cut when the scan ended early.
  // A move left unfinished by a copy that ended is finished first.
  int Reorganize(CNumberedRecord& work);
  // The move journal beside the record file: its path with this ending.
  static constexpr char kMoveJournalSuffix[] = ".umzug";
  std::string MoveJournalPath() const;

 private:
  struct Scan;

  bool Usable() const { return record_size_ > 0 && record_size_ <= kWindowBytes; }
  // How the store's files are made when missing (SetPrivate).
  plat::File::Create CreateRule() const;
  bool StartScan(Scan& scan);
  // One scan step; 0 at the end of the scan (see Scan::failed).
  int ScanStep(Scan& scan, CRecord& record, const CRecordFilter* filter, int include_unused);
  void EndScan(Scan& scan);
  bool LoadWindow(Scan& scan);
  // The current slot's bytes in the window, or unscrambled in the scan's stream.
  unsigned char* SlotBytes(Scan& scan);
  // Whether the file ends inside the current slot.
  bool SlotIsTorn(const Scan& scan) const;
  // The current slot's base fields (not the name) into the record; false when
  // they are out of range, the name's terminator included.
  bool DecodeBase(Scan& scan, CRecord& record);
  // The whole record from the current slot.
  void Decode(Scan& scan, CRecord& record);
  // The whole record; one in use that is out of range is repaired and written.
  void DecodeAndRepair(Scan& scan, CRecord& record);
  int ScanForNumber(std::int32_t value, int mode);
  // ScanForMatch and ScanAll: the records found, -1 when the scan failed.
  int ScanWhole(CRecord& record, const CRecordFilter* filter, const std::function<void()>* visit);
  // Slot of the record in use with that Nummer and Extern; -1 when there is none,
  // kScanFailed when the file could not be scanned to its end (a window stayed
  // locked: that time-out has been shown).
  static constexpr int kScanFailed = -2;
  int ScanForMark(std::int32_t nummer, std::int32_t ext);
  int LockGuard();
  void UnlockGuard();
  void ShowError(const plat::FileException& e) const;
  // The state of the open file. Throws plat::FileException.
  FileState StateNow();
  bool KeptHandleFits(const std::string& path) const;
  void DropKeptHandle();
  // At the outermost open of the record file at path: opens its count file
  // (making it with the record file's access bits) unless it is open, so that
  // one that could not be opened before is tried again.
  void OpenChangeCount(const std::string& path);
  // Counts n changes of the file just before they are written, with the lock
  // that the write holds. A reader that took the count before the change finds
  // it raised, also when the write was never finished; one that takes it after
  // reads the change, which it waits for at the lock.
  void NoteChange(std::uint64_t n = 1);
  // A compaction marks in the count file that a move journal may lie beside the file.
  void MarkJournal();
  void ClearJournalMark();
  // Reads slot i under its lock. With expect, the record is decoded only when
  // the slot is in use with that Nummer (or Extern, by the mode); -1 when it is
  // not (the index entry is mended), 0 on failure, 1 when read.
  int ReadSlot(int slot, CRecord& record, const std::int32_t* expect, int mode = kByNummer);
  // The base bytes the slot holds now (a slot past the end or torn: unused), and
  // the file's stamp in *stamp when given. The slot's lock is held. Throws
  // plat::FileException.
  CNumberedRecord::SlotMark PeekSlot(int slot, plat::FileStamp* stamp = nullptr);
  // Serializes the record (substituted when on) and writes it at its Dnr, whose
  // lock is held, and counts the change; the record's slot mark is then what it
  // wrote. Throws plat::FileException; false when the record must not be written.
  bool PutRecord(CRecord& record);
  // Write: a plain write when check is false (new and moved records), else the
  // slot-mark check first.
  int WriteRecord(CRecord& record, bool check);
  int WriteChecked(CNumberedRecord& record);
  // Number assignment: answers from the cache while the file's state holds it,
  // or while the guard is held since the cache was filled and the file is in the
  // state it was filled from; else fills it by a scan of every slot; false when
  // the scan could not finish. now: the file's state when the caller has just
  // read it.
  bool NumbersKnown(const FileState* now = nullptr);
  bool NumbersHold(const FileState& now) const;
  // A cache just filled from the file in the state before: kept (for the rest of
  // the guard's hold, or while the state proves it) when the file is still in
  // that state, else forgotten; whether it was kept.
  bool KeepNumbers(const FileState& before);
  // The guard taken by this store now, as its outermost hold.
  void TookGuard();
  int AppendNumbered(CRecord& record, const FileState& now);
  void NoteWrite(const CRecord& record);
  void ClearIndex();
  // The first slot the number index gives the Nummer; -1 when none.
  int IndexedSlot(std::int32_t nummer);
  // One move of compaction (record_store_moves.cpp): the record in use at source
  // goes to the free slot target, read again under the source's lock, which is
  // held until the source is freed. kFree: the source is no longer in use.
  enum class MoveResult { kMoved, kFree, kFailed };
  MoveResult MoveRecord(CNumberedRecord& work, int source, int target);
  MoveResult MoveLocked(CNumberedRecord& work, int source, int target);
  // Writes an entry to the move journal; pending: it names a move not yet done.
  // False (shown) when the journal could not be written.
  bool WriteJournal(const std::vector<unsigned char>& entry, bool pending);
  // After a compaction: closes the journal, and removes its file unless a move
  // is left in it; whether a journal file is left.
  bool CloseMoveJournal();
  // At the outermost open: finishes a move left in the journal when no copy holds the guard.
  void FinishMoveAtOpen();
  // Finishes a move left in the journal when the file matches it, and removes
  // the journal; the guard is held.
  bool FinishLeftMove();
  bool ResolveJournal(const std::vector<unsigned char>& bytes);
  bool ResolvePair(std::int32_t source, std::int32_t target);
  bool ReadWhole(int slot, unsigned char* bytes, std::size_t n);
  // The first byte of a slot not in use, as the file holds it.
  unsigned char FreedByte() const;
  bool FreeSlot(int slot);
  // A locked access that failed: unlocks, closes, shows the error; 0.
  int FailRecordAccess(std::int64_t pos, const plat::FileException& e);

  std::string file_name_;
  int open_count_ = 0;
  plat::File file_;
  plat::File journal_;  // the move journal, open during a compaction
  bool move_pending_ = false;  // the journal holds a move not yet done
  int record_size_ = 0;
  bool keep_nummer_ = false;
  bool keep_extern_ = false;
  bool append_at_end_ = false;
  bool scrambled_ = false;
  bool read_only_ = false;
  bool private_ = false;
  std::unique_ptr<Scan> scan_;  // the caller's scan
  std::unique_ptr<CNumberCache> numbers_;
  std::vector<std::int32_t> index_;  // Nummer of each slot, 0 for one not in use
  // (Nummer, slot) in order: the index's entries, all of them while
  // index_in_order_, and entries it no longer holds.
  std::vector<std::pair<std::int32_t, int>> index_order_;
  bool index_in_order_ = true;
  bool index_on_ = false;
  int control_size_ = 0;
  int retry_ms_;
  int limit_ms_;
  int guard_depth_ = 0;  // nested holds of the guard range
  std::uint64_t guard_holds_ = 0;  // outermost holds of the guard so far
  int next_scan_first_ = 0;  // the caller's next scan: its first slot and its end
  int next_scan_end_ = -1;   // (-1: the whole file)
  // The count file: its counters, the record file's path they were opened (or
  // tried) for, and whether an open has looked for a move journal since.
  enum Counter : int { kChanges = 0, kJournalMark = 1, kCounters = 2 };
  plat::SharedCounters counters_;
  std::string counters_path_;
  bool journal_looked_ = false;
};
