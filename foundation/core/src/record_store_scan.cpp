// Record store: buffered sequential scans, the number index and search by number.
#include <algorithm>
#include <cstring>

#include "core/progress.h"
#include "core/record.h"
#include "core/record_filter.h"
#include "core/record_store.h"
#include "record_store_scan.h"

bool CDatenDatei::StartScan(Scan& scan) {
  scan = Scan();
  if (!Open()) {
    scan.failed = true;
    return false;
  }
  scan.running = true;
  scan.window_size = kWindowBytes / record_size_;
  scan.total = GetRecordCount();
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
  scan.cache.assign(static_cast<std::size_t>(bytes), 0);
  try {
    file_.Seek(pos);
    file_.Read(scan.cache.data(), scan.cache.size());
  } catch (const plat::FileException&) {
    UnlockRange(pos, bytes);
    return false;
  }
  if (!UnlockRange(pos, bytes)) return false;
  scan.window_start = scan.current;
  scan.window_count = count;
  return true;
}

// Decodes the current slot from the cache into the record.
void CDatenDatei::Deliver(Scan& scan, CRecord& record) {
  CRecordStream& stream = *scan.stream;
  const std::size_t offset = static_cast<std::size_t>(scan.current - scan.window_start) * static_cast<std::size_t>(record_size_);
  std::memcpy(stream.GetBuffer(), scan.cache.data() + offset, static_cast<std::size_t>(record_size_));
  stream.Restart(CRecordStream::kLoad);
  if (scrambled_) stream.Unscramble(record_size_);
  record.Dnr = scan.current;
  record.Serialize(stream);
}

int CDatenDatei::ScanStep(Scan& scan, CRecord& record, const CRecordFilter* filter, int include_unused) {
  if (!scan.running && !StartScan(scan)) return 0;
  while (!scan.stop && !scan.failed && scan.current < scan.total) {
    if (scan.current < scan.window_start || scan.current >= scan.window_start + scan.window_count) {
      if (!LoadWindow(scan)) {
        scan.failed = true;
        break;
      }
    }
    Deliver(scan, record);
    bool deliver = include_unused || record.Belegt == 1;
    if (record.Belegt == 1) {
      const bool repaired = !record.IsValid() && record.Repair();
      if ((repaired || record.NeedsRewrite()) && !read_only_) Write(record);
    }
    if (deliver && filter && !record.MatchFilter(*filter)) deliver = false;
    if (scan.progress) StepProgress(scan.current);
    if (index_on_ && record.IsNumbered()) SetIndexEntry(record);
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

int CDatenDatei::ScanFailed() const { return scan_->failed ? 1 : 0; }

int CDatenDatei::IsIndexValid() {
  return index_on_ && !index_.empty() && static_cast<int>(index_.size()) >= GetRecordCount();
}

int CDatenDatei::SetIndexEntry(const CRecord& record) {
  if (!index_on_ || !record.IsNumbered()) return 0;
  if (record.Dnr < 0 || record.Dnr > kMaxIndexedSlot || record.Dnr > static_cast<int>(index_.size())) return 0;
  const auto& numbered = static_cast<const CNumberedRecord&>(record);
  const std::int32_t entry = numbered.Belegt == 1 ? numbered.Nummer : 0;
  if (record.Dnr == static_cast<int>(index_.size())) index_.push_back(entry);
  else index_[static_cast<std::size_t>(record.Dnr)] = entry;
  return 1;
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

int CDatenDatei::FindByNumber(std::int32_t value, int mode, CRecord* record) {
  if (index_on_ && mode == kByNummer && !index_.empty()) {
    for (std::size_t i = 0; i < index_.size(); ++i) {
      if (index_[i] != value) continue;
      CNumberedRecord hit;
      if (Read(static_cast<int>(i), hit) && hit.Belegt == 1 && hit.Nummer == value)
        return record ? Read(static_cast<int>(i), *record) : 1;
      hit.Dnr = static_cast<int>(i);
      SetIndexEntry(hit);
      break;
    }
  }
  const int slot = ScanForNumber(value, mode);
  if (slot < 0) return 0;
  return record ? Read(slot, *record) : 1;
}
