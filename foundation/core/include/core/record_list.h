// An in-memory list of fixed-size records of one class, kept in the same
// serialized form as in a record file: query results and working lists. The record
// size is measured from the first record the list sees.
#pragma once

#include <cstdint>
#include <vector>

class CNumberedRecord;
class CRecord;

class CRecordList {
 public:
  static constexpr int kPrototypeBytes = 1024;  // longest stored form a list measures

  // The record size becomes the record's stored length (at most 1024 bytes).
  void SetPrototype(CRecord& record);
  int GetRecordSize() const { return record_size_; }
  int GetCount() const;
  // Loads record i and sets its Dnr to i; 0 when there is no record i.
  int Read(CRecord& record, int i);
  // Stores the record at its Dnr (a Dnr at or past the end extends the list); 0
  // when memory runs out, the list then unchanged.
  int Write(CRecord& record);
  // Belegt 1, Dnr the current count, written.
  int Add(CRecord& record);
  // Appends count records given in their stored form, GetRecordSize() bytes
  // each (the prototype sets the size first); 0 when memory runs out, the list
  // then unchanged.
  int AddStored(const unsigned char* bytes, int count);
  // Visits the records in use one by one; 0 at the end, after which the next call
  // starts with the first record again. Without a record it only rewinds.
  int ReadNextUsed(CRecord* record);
  // The first record in use with that Nummer and Extern (-1 = any value), read
  // into the record when one is given.
  int Find(std::int32_t nummer, std::int32_t ext, CRecord* record);
  int FindByNummer(std::int32_t nummer, CRecord* record) { return Find(nummer, -1, record); }
  // Empties the list; the record size stays.
  void Clear();

 private:
  void Measure(CRecord& record);

  int cursor_ = 0;
  int record_size_ = 0;
  std::vector<unsigned char> bytes_;
};
