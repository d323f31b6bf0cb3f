// The base classes of every persistent object: a record writes its fields into a
// CRecordStream and reads them back in one fixed order, and hands itself to the
// record store of its class (GetStore) for loading, saving and appending.
//
// Stored base part (little-endian, no padding):
//   CRecord          1 byte:   Belegt
//   CNumberedRecord  9 bytes:  Belegt, Nummer int32, Extern int32
//   CNamedRecord     53 bytes: the 9 above, Name 40 bytes (1252, zero-padded),
//                              Typ int16, Symbol int16
// Dnr (the slot index) is never stored: it is the record's position in its file.
#pragma once

#include <cstdint>
#include <string>

class CDatenDatei;
class CFieldList;
class CRecordFilter;
class CRecordStream;

class CRecord {
 public:
  CRecord() { CRecord::Init(); }
  virtual ~CRecord() = default;
  CRecord(const CRecord&) = default;
  CRecord& operator=(const CRecord&) = default;

  virtual void Init();
  // Transfers the fields in their fixed order; the stream's direction decides
  // whether they are written or read. Derived classes call the base first.
  virtual void Serialize(CRecordStream& stream);
  // 1 when every field is within its range.
  virtual int IsValid() const;
  // Brings fields back into range; 0 when the record must not be written.
  virtual int Repair();
  // Non-zero makes the store write a record in use straight back after reading.
  virtual int NeedsRewrite() const { return 0; }
  // Tests the base fields only, not the name: a scan decodes the name and the rest
  // of a record after the filter passed it.
  virtual int MatchFilter(const CRecordFilter& filter) const;
  virtual int IsNumbered() const { return 0; }
  virtual int IsNamed() const { return 0; }

  int Belegt;  // 1 = slot in use, 0 = unused (a deleted record keeps its bytes)
  int Dnr;     // slot index, set by the store; never stored
};

class CNumberedRecord : public CRecord {
 public:
  CNumberedRecord() { CNumberedRecord::Init(); }

  void Init() override;
  void Serialize(CRecordStream& stream) override;
  int IsValid() const override;
  int Repair() override;
  int MatchFilter(const CRecordFilter& filter) const override;
  int IsNumbered() const override { return 1; }

  // The store of the record's class; none for records kept only in lists, which
  // makes every store operation below do nothing and return 0.
  virtual CDatenDatei* GetStore() const { return nullptr; }
  // Makes this a copy of another record of the same class through a stream of
  // the store's ControlSize; 0 without store or ControlSize.
  virtual int CopyFrom(CNumberedRecord& other);
  virtual void DescribeFields(CFieldList& list);
  virtual int DeleteAll();
  virtual int Reorganize();
  // Writes the record at its Dnr.
  virtual int Save();
  // New slot and numbers, Belegt 1, written.
  virtual int Append();
  // Called before the record moves from one slot to another while the file is
  // compacted.
  virtual int OnMove(int old_dnr, int new_dnr);
  // nummer -1: marks this record unused and writes it. Otherwise marks the record
  // in use with that Nummer unused (only its 9 base bytes are written).
  virtual int Delete(std::int32_t nummer);
  // Destroys a record created on the heap; classes that are created so override it.
  virtual void DeleteSelf() {}

  int Load(int slot);
  // Next record of a scan of the store; 0 at the end of the scan.
  int ReadNext(const CRecordFilter* filter, int include_unused);
  void StopScan();
  int LoadByNummer(std::int32_t nummer);
  // Extern becomes the smallest unused external number at or above max(Extern, 1).
  int AssignExtern();
  int GetCount() const;

  std::int32_t Nummer;  // internal record number, 0 or more
  std::int32_t Extern;  // external number -1..999999 (-1 = none)

  // What the slot at Dnr held when the store last read or wrote this record
  // there; a Save checks that the slot still holds it (another running copy may
  // have moved or deleted the record meanwhile). Never stored.
  struct SlotMark {
    bool known = false;
    int belegt = 0;
    std::int32_t nummer = 0;
    std::int32_t ext = 0;
  };
  SlotMark slot_mark;
};

class CNamedRecord : public CNumberedRecord {
 public:
  static constexpr int kNameBytes = 40;

  CNamedRecord() { CNamedRecord::Init(); }

  void Init() override;
  void Serialize(CRecordStream& stream) override;
  int IsValid() const override;
  int Repair() override;
  int MatchFilter(const CRecordFilter& filter) const override;
  int IsNamed() const override { return 1; }
  void DescribeFields(CFieldList& list) override;
  virtual int GetSymbol() const { return Symbol; }

  const std::string& GetName() const { return Name; }
  // Keeps at most 39 characters.
  void SetName(const std::string& text);

  std::string Name;  // UTF-8; stored as 40 bytes of 1252 with its terminator
  int Typ;           // kind within the class, 0 or more
  int Symbol;        // -1..999, -1 = none
};

// Copies source into dest through a stream of the given size (dest is Init'ed
// first and gets the source's Dnr); 0 when the buffer cannot be allocated.
int CopyRecord(CRecord& dest, CRecord& source, int size);
