// In-memory record list over serialized records.
#include "core/record_list.h"

#include <cstring>
#include <new>

#include "core/record.h"
#include "core/record_stream.h"

// Keeps records as serialized blocks of equal size in one run of bytes, where a record's Dnr is
// its index. The block size is measured by serializing a record, on first use if no prototype was
// set, so a list holds records of one layout. ReadNextUsed walks the list with a cursor kept
// between calls, while Find scans from the start and leaves that cursor alone.
void CRecordList::SetPrototype(CRecord& record) {
  CRecordStream stream(kPrototypeBytes, CRecordStream::kStore);
  record.Serialize(stream);
  record_size_ = stream.GetPosition();
}

void CRecordList::Measure(CRecord& record) {
  if (record_size_ == 0) SetPrototype(record);
}

int CRecordList::GetCount() const {
  return record_size_ > 0 ? static_cast<int>(bytes_.size() / static_cast<std::size_t>(record_size_)) : 0;
}

int CRecordList::Read(CRecord& record, int i) {
  Measure(record);
  if (record_size_ == 0 || i < 0 || i >= GetCount()) return 0;
  CRecordStream stream(record_size_, CRecordStream::kLoad);
  if (!stream.HasBuffer()) return 0;
  std::memcpy(stream.GetBuffer(), bytes_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(record_size_),
              static_cast<std::size_t>(record_size_));
  record.Serialize(stream);
  record.Dnr = i;
  // A list index is no slot of a store file: nothing to check when it is saved.
  if (record.IsNumbered()) static_cast<CNumberedRecord&>(record).slot_mark = CNumberedRecord::SlotMark();
  return 1;
}

int CRecordList::Write(CRecord& record) {
  Measure(record);
  if (record_size_ == 0 || record.Dnr < 0) return 0;
  CRecordStream stream(record_size_, CRecordStream::kStore);
  if (!stream.HasBuffer()) return 0;
  record.Serialize(stream);
  const std::size_t at = static_cast<std::size_t>(record.Dnr) * static_cast<std::size_t>(record_size_);
  try {
    // A write past the end grows the list: Dnr 5 in a list of two makes the count six, with zero
    // bytes in the gap.
    if (bytes_.size() < at + static_cast<std::size_t>(record_size_)) bytes_.resize(at + static_cast<std::size_t>(record_size_));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  std::memcpy(bytes_.data() + at, stream.GetBuffer(), static_cast<std::size_t>(record_size_));
  return 1;
}

int CRecordList::Add(CRecord& record) {
  Measure(record);
  record.Belegt = 1;
  record.Dnr = GetCount();
  return Write(record);
}

int CRecordList::AddStored(const unsigned char* bytes, int count) {
  // The block size must be known before any bytes are added, since nothing here can measure it; a
  // count of 0 succeeds without it.
  if (count < 0 || (count > 0 && record_size_ == 0)) return 0;
  const std::size_t n = static_cast<std::size_t>(count) * static_cast<std::size_t>(record_size_);
  try {
    bytes_.insert(bytes_.end(), bytes, bytes + n);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int CRecordList::ReadNextUsed(CRecord* record) {
  if (record) {
    while (cursor_ < GetCount()) {
      if (!Read(*record, cursor_++)) break;
      if (record->Belegt == 1) return 1;
    }
  }
  // Reaching the end rewinds the cursor, so the next call starts a new pass. A null record rewinds
  // at once, which resets a pass that was left early.
  cursor_ = 0;
  return 0;
}

int CRecordList::Find(std::int32_t nummer, std::int32_t ext, CRecord* record) {
  for (int i = 0; i < GetCount(); ++i) {
    // The base type is enough for the comparison because derived records serialize its fields
    // first; a match is then read again in full into the caller's record.
    CNumberedRecord work;
    if (!Read(work, i)) return 0;
    // -1 for nummer or ext leaves that number untested.
    if (work.Belegt != 1 || (nummer != -1 && work.Nummer != nummer) || (ext != -1 && work.Extern != ext)) continue;
    return record ? Read(*record, i) : 1;
  }
  return 0;
}

void CRecordList::Clear() {
  // The measured block size stays, so the emptied list still expects the same layout.
  bytes_.clear();
  cursor_ = 0;
}
