// Record store: buffered sequential scans, the number index and search by number.
// A scan reads the base fields of each slot straight from its window (all but
// the name, whose terminator it only checks), tests the filter on them, and
// decodes the whole record only when it is delivered (or its base fields need a
// repair).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/progress.h"
#include "core/record.h"
#include "core/record_filter.h"
#include "core/record_store.h"
#include "platform/little_endian.h"
#include "record_number_cache.h"
#include "record_store_scan.h"

namespace {

ScanBase KindOf(const CRecord& record) {
  if (record.IsNamed()) return ScanBase::kNamed;
  return record.IsNumbered() ? ScanBase::kNumbered : ScanBase::kPlain;
}

// Stored bytes of each kind's base part (see record.h).
std::size_t BaseBytes(ScanBase kind) {
  switch (kind) {
    case ScanBase::kPlain: return 1;
    case ScanBase::kNumbered: return 9;
    case ScanBase::kNamed: return 53;
  }
  return 0;
}

// The base class's part of the record, as the base class transfers it.
void SerializeBase(CRecord& record, ScanBase kind, CRecordStream& stream) {
  if (kind == ScanBase::kNamed) static_cast<CNamedRecord&>(record).CNamedRecord::Serialize(stream);
  else if (kind == ScanBase::kNumbered) static_cast<CNumberedRecord&>(record).CNumberedRecord::Serialize(stream);
  else record.CRecord::Serialize(stream);
}

// The base fields read straight from the base part's bytes, in the order the base
// classes transfer them, except the name: it is emptied here and only checked for
// its terminator (filters never test it); a delivered record is decoded whole.
// False when the name has no terminator.
bool ReadBase(const unsigned char* p, ScanBase kind, CRecord& record) {
  record.Belegt = static_cast<std::int8_t>(p[0]);
  if (kind == ScanBase::kPlain) return true;
  auto& numbered = static_cast<CNumberedRecord&>(record);
  numbered.Nummer = plat::LoadLE<std::int32_t>(p + 1);
  numbered.Extern = plat::LoadLE<std::int32_t>(p + 5);
  if (kind == ScanBase::kNumbered) return true;
  auto& named = static_cast<CNamedRecord&>(record);
  named.Name.clear();
  named.Typ = plat::LoadLE<std::int16_t>(p + 9 + CNamedRecord::kNameBytes);
  named.Symbol = plat::LoadLE<std::int16_t>(p + 11 + CNamedRecord::kNameBytes);
  const unsigned char* name = p + 9;
  return name[CNamedRecord::kNameBytes - 1] == 0 || std::memchr(name, 0, CNamedRecord::kNameBytes) != nullptr;
}

bool BaseIsValid(const CRecord& record, ScanBase kind) {
  if (kind == ScanBase::kNamed) return static_cast<const CNamedRecord&>(record).CNamedRecord::IsValid() != 0;
  if (kind == ScanBase::kNumbered) return static_cast<const CNumberedRecord&>(record).CNumberedRecord::IsValid() != 0;
  return record.CRecord::IsValid() != 0;
}

}  // namespace

bool CDatenDatei::StartScan(Scan& scan) {
  CNumberCache* const numbers = scan.numbers;
  scan = Scan();
  scan.numbers = numbers;
  const bool limited = &scan == scan_.get() && next_scan_end_ >= 0;
  const int first = next_scan_first_, end = next_scan_end_;
  if (&scan == scan_.get()) LimitNextScan(0, -1);
  if (!Open()) {
    scan.failed = true;
    return false;
  }
  scan.running = true;
  scan.window_size = kWindowBytes / record_size_;
  scan.total = GetRecordCount();
  if (limited) {
    scan.total = std::min(scan.total, end);
    scan.current = std::clamp(first, 0, scan.total);
  }
  scan.window = std::make_unique_for_overwrite<unsigned char[]>(
      static_cast<std::size_t>(scan.window_size) * static_cast<std::size_t>(record_size_));
  scan.stream = std::make_unique<CRecordStream>(record_size_, CRecordStream::kLoad);
  if (!scan.stream->HasBuffer()) scan.failed = true;
  scan.progress = BeginProgress(scan.total, 0) != 0;
  return true;
}

void CDatenDatei::EndScan(Scan& scan) {
  const bool progress = scan.progress;
  const bool failed = scan.failed;
  scan = Scan();
  scan.failed = failed;
  Close();
  if (progress) EndProgress();
}

bool CDatenDatei::LoadWindow(Scan& scan) {
  const int count = std::min(scan.window_size, scan.total - scan.current);
  const std::int64_t pos = static_cast<std::int64_t>(scan.current) * record_size_;
  const std::int64_t bytes = static_cast<std::int64_t>(count) * record_size_;
  if (!LockRange(pos, bytes)) return false;
  std::size_t got = 0;
  try {
    file_.Seek(pos);
    got = file_.Read(scan.window.get(), static_cast<std::size_t>(bytes));
  } catch (const plat::FileException&) {
    UnlockRange(pos, bytes);
    return false;
  }
  if (!UnlockRange(pos, bytes)) return false;
  std::memset(scan.window.get() + got, 0, static_cast<std::size_t>(bytes) - got);
  scan.window_bytes = got;
  scan.window_start = scan.current;
  scan.window_count = count;
  return true;
}

unsigned char* CDatenDatei::SlotBytes(Scan& scan) {
  const std::size_t offset =
      static_cast<std::size_t>(scan.current - scan.window_start) * static_cast<std::size_t>(record_size_);
  if (!scrambled_) return scan.window.get() + offset;
  if (scan.unscrambled != scan.current) {
    CRecordStream& stream = *scan.stream;
    stream.Own(CRecordStream::kLoad);
    std::memcpy(stream.GetBuffer(), scan.window.get() + offset, static_cast<std::size_t>(record_size_));
    stream.Unscramble(record_size_);
    scan.unscrambled = scan.current;
  }
  return scan.stream->GetBuffer();
}

bool CDatenDatei::SlotIsTorn(const Scan& scan) const {
  const std::size_t end =
      static_cast<std::size_t>(scan.current - scan.window_start + 1) * static_cast<std::size_t>(record_size_);
  return end > scan.window_bytes;
}

bool CDatenDatei::DecodeBase(Scan& scan, CRecord& record) {
  const ScanBase kind = scan.base;
  unsigned char* bytes = SlotBytes(scan);
  bool terminated = true;
  if (static_cast<std::size_t>(record_size_) >= BaseBytes(kind)) {
    terminated = ReadBase(bytes, kind, record);
  } else {
    scan.stream->View(bytes, record_size_, CRecordStream::kLoad);
    SerializeBase(record, kind, *scan.stream);
  }
  record.Dnr = scan.current;
  // A torn last slot (the file ends inside it) is never in use.
  if (SlotIsTorn(scan)) record.Belegt = 0;
  return terminated && BaseIsValid(record, kind);
}

void CDatenDatei::Decode(Scan& scan, CRecord& record) {
  scan.stream->View(SlotBytes(scan), record_size_, CRecordStream::kLoad);
  record.Dnr = scan.current;
  record.Serialize(*scan.stream);
  if (SlotIsTorn(scan)) record.Belegt = 0;
}

void CDatenDatei::DecodeAndRepair(Scan& scan, CRecord& record) {
  Decode(scan, record);
  if (record.Belegt != 1) return;
  const bool repaired = !record.IsValid() && record.Repair();
  if ((repaired || record.NeedsRewrite()) && !read_only_) Write(record);
}

int CDatenDatei::ScanStep(Scan& scan, CRecord& record, const CRecordFilter* filter, int include_unused) {
  if (!scan.running && !StartScan(scan)) return 0;
  scan.base = KindOf(record);
  auto* numbered = scan.base != ScanBase::kPlain ? static_cast<CNumberedRecord*>(&record) : nullptr;
  while (!scan.stop && !scan.failed && scan.current < scan.total) {
    if (scan.current < scan.window_start || scan.current >= scan.window_start + scan.window_count) {
      if (!LoadWindow(scan)) {
        scan.failed = true;
        break;
      }
    }
    const bool base_valid = DecodeBase(scan, record);
    if (numbered) numbered->slot_mark = {true, numbered->Belegt, numbered->Nummer, numbered->Extern};
    // A record in use whose base fields are out of range is decoded, repaired and
    // written back before the filter sees it; one that is delivered, before it goes.
    const bool check_first = record.Belegt == 1 && (!base_valid || record.NeedsRewrite());
    if (check_first) DecodeAndRepair(scan, record);
    if (scan.numbers && numbered) scan.numbers->Add({numbered->Belegt, numbered->Nummer, numbered->Extern});
    bool deliver = include_unused || record.Belegt == 1;
    if (deliver && filter && !record.MatchFilter(*filter)) deliver = false;
    if (deliver && !check_first) DecodeAndRepair(scan, record);
    if (scan.progress) StepProgress(scan.current);
    if (index_on_ && numbered) SetIndexEntry(record);
    ++scan.current;
    if (deliver) return 1;
  }
  EndScan(scan);
  return 0;
}

int CDatenDatei::ScanNext(CRecord& record, const CRecordFilter* filter, int include_unused) {
  return ScanStep(*scan_, record, filter, include_unused);
}

void CDatenDatei::StopScan() { scan_->stop = true; }

void CDatenDatei::LimitNextScan(int first, int end) {
  next_scan_first_ = first;
  next_scan_end_ = end;
}

int CDatenDatei::ScanFailed() const { return scan_->failed ? 1 : 0; }

int CDatenDatei::IsIndexValid() {
  return index_on_ && !index_.empty() && static_cast<int>(index_.size()) >= GetRecordCount();
}

// A number that is new to its slot and above all in the order joins the order at
// its end (as numbers given in turn do); any other makes the order be sorted again
// when it is next asked. A number that leaves its slot stays in the order, which
// checks each of its entries against the index.
int CDatenDatei::SetIndexEntry(const CRecord& record) {
  if (!index_on_ || !record.IsNumbered()) return 0;
  if (record.Dnr < 0 || record.Dnr > kMaxIndexedSlot || record.Dnr > static_cast<int>(index_.size())) return 0;
  const auto& numbered = static_cast<const CNumberedRecord&>(record);
  const std::int32_t entry = numbered.Belegt == 1 ? numbered.Nummer : 0;
  const auto slot = static_cast<std::size_t>(record.Dnr);
  if (index_.capacity() == 0) {
    // Room for every slot the index takes, so that filling it never copies it;
    // only what is filled is touched.
    index_.reserve(kMaxIndexedSlot + 1);
    index_order_.reserve(kMaxIndexedSlot + 1);
  }
  if (slot == index_.size()) index_.push_back(0);
  const std::int32_t old = index_[slot];
  index_[slot] = entry;
  if (entry == 0 || entry == old) return 1;
  if (index_in_order_ && (index_order_.empty() || index_order_.back().first < entry))
    index_order_.emplace_back(entry, record.Dnr);
  else
    index_in_order_ = false;
  return 1;
}

int CDatenDatei::IndexedSlot(std::int32_t nummer) {
  if (!index_in_order_) {
    index_order_.clear();
    index_order_.reserve(index_.size());
    for (std::size_t slot = 0; slot < index_.size(); ++slot)
      if (index_[slot] != 0) index_order_.emplace_back(index_[slot], static_cast<int>(slot));
    if (!std::is_sorted(index_order_.begin(), index_order_.end())) std::sort(index_order_.begin(), index_order_.end());
    index_in_order_ = true;
  }
  auto it = std::lower_bound(index_order_.begin(), index_order_.end(), std::make_pair(nummer, -1));
  for (; it != index_order_.end() && it->first == nummer; ++it)
    if (index_[static_cast<std::size_t>(it->second)] == nummer) return it->second;
  return -1;
}

// Slot of the first record in use with the number, by a scan of its own; -1 when
// there is none.
int CDatenDatei::ScanForNumber(std::int32_t value, int mode) {
  Scan scan;
  CNumberedRecord work;
  int found = -1;
  while (ScanStep(scan, work, nullptr, 0)) {
    if ((mode == kByNummer ? work.Nummer : work.Extern) == value) {
      found = work.Dnr;
      scan.stop = true;
    }
  }
  return found;
}

int CDatenDatei::ScanForMark(std::int32_t nummer, std::int32_t ext) {
  Scan scan;
  CNumberedRecord work;
  int found = -1;
  while (ScanStep(scan, work, nullptr, 0)) {
    if (work.Nummer == nummer && work.Extern == ext) {
      found = work.Dnr;
      scan.stop = true;
    }
  }
  return found < 0 && scan.failed ? kScanFailed : found;
}

// With the number index, one read of the slot the index names; a stale entry is
// mended and the file scanned.
int CDatenDatei::FindByNumber(std::int32_t value, int mode, CRecord* record) {
  if (index_on_ && mode == kByNummer && !index_.empty()) {
    const int slot = IndexedSlot(value);
    if (slot >= 0) {
      CNumberedRecord probe;
      const int read = ReadSlot(slot, record ? *record : probe, &value);
      if (read == 1) return 1;
    }
  }
  // Another copy's compaction may move the record away from the slot the scan
  // found before it is read: it is read only while the slot holds the number,
  // else looked for again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int slot = ScanForNumber(value, mode);
    if (slot < 0) return 0;
    if (!record) return 1;
    const int read = ReadSlot(slot, *record, &value, mode);
    if (read >= 0) return read;
  }
  return 0;
}
