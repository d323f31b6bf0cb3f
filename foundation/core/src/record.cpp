// Base records: clearing, field order, ranges and filter tests.
#include "core/record.h"

#include "core/field_list.h"
#include "core/record_filter.h"
#include "core/record_stream.h"
#include "platform/codec.h"

// Implements three record layers, where clearing, storing, checking, repairing and filtering each
// call the layer below first and then handle their own fields. Serialize uses one field order for
// both directions, and CopyRecord relies on this to copy a record through a stream. Dnr and
// slot_mark are not streamed, so whoever loads a record has to set them.
void CRecord::Init() {
  Belegt = 0;
  Dnr = 0;
}

void CRecord::Serialize(CRecordStream& stream) { stream.ExchangeByteInt(Belegt); }

int CRecord::IsValid() const { return Belegt == 0 || Belegt == 1; }

int CRecord::Repair() {
  // Any nonzero value becomes 1, so a damaged mark keeps the record in use instead of freeing it.
  if (Belegt != 0) Belegt = 1;
  return 1;
}

int CRecord::MatchFilter(const CRecordFilter& filter) const {
  // Belegt is reduced to 1 or 0 for the test, so an unrepaired value such as 7 is filtered like 0.
  return filter.MatchFlag(kFieldBelegt, Belegt == 1 ? 1 : 0) && filter.MatchValue(kFieldDnr, Dnr);
}

void CNumberedRecord::Init() {
  CRecord::Init();
  Nummer = 0;
  Extern = 0;
  slot_mark = SlotMark();
}

void CNumberedRecord::Serialize(CRecordStream& stream) {
  CRecord::Serialize(stream);
  stream.ExchangeInt(Nummer);
  stream.ExchangeInt(Extern);
}

int CNumberedRecord::IsValid() const {
  return CRecord::IsValid() && Nummer >= 0 && Extern >= -1 && Extern <= 999999;
}

int CNumberedRecord::Repair() {
  CRecord::Repair();
  // Every negative Nummer, -1 included, fails IsValid, so each becomes 0: a record
  // in use that a scan delivers after its repair always passes IsValid.
  if (Nummer < 0) Nummer = 0;
  // An Extern out of range is not clamped but reset to -1, which IsValid accepts: 1000000 becomes
  // -1, not 999999.
  if (Extern < -1 || Extern > 999999) Extern = -1;
  return 1;
}

int CNumberedRecord::MatchFilter(const CRecordFilter& filter) const {
  return CRecord::MatchFilter(filter) && filter.MatchValue(kFieldNummer, Nummer) &&
         filter.MatchValue(kFieldExtern, Extern);
}

void CNumberedRecord::DescribeFields(CFieldList& list) {
  list.FieldInt("Belegt", Belegt);
  list.FieldULong("Dnr", Dnr);
  list.FieldLong("Nummer", Nummer);
  list.FieldLong("Extern", Extern);
}

int CNumberedRecord::OnMove(int, int) { return 1; }

void CNamedRecord::Init() {
  CNumberedRecord::Init();
  Name.clear();
  Typ = 0;
  Symbol = -1;
}

void CNamedRecord::Serialize(CRecordStream& stream) {
  CNumberedRecord::Serialize(stream);
  stream.ExchangeText(Name, kNameBytes);
  stream.ExchangeShort(Typ);
  stream.ExchangeShort(Symbol);
}

int CNamedRecord::IsValid() const {
  // A name of fewer bytes than the field has fewer characters too.
  return CNumberedRecord::IsValid() && (Name.size() < kNameBytes || plat::CharCount(Name) < kNameBytes) && Typ >= 0 &&
         Symbol >= -1 && Symbol <= 999;
}

int CNamedRecord::Repair() {
  CNumberedRecord::Repair();
  // The limit counts characters, not bytes; kNameBytes - 1 of them is the longest name IsValid
  // accepts.
  if (plat::CharCount(Name) >= kNameBytes) Name = plat::CutChars(Name, kNameBytes - 1);
  if (Typ < 0) Typ = 0;
  if (Symbol < -1 || Symbol > 999) Symbol = -1;
  return 1;
}

int CNamedRecord::MatchFilter(const CRecordFilter& filter) const {
  return CNumberedRecord::MatchFilter(filter) && filter.MatchValue(kFieldTyp, Typ) &&
         filter.MatchValue(kFieldSymbol, GetSymbol());
}

void CNamedRecord::DescribeFields(CFieldList& list) {
  CNumberedRecord::DescribeFields(list);
  list.FieldString("Name", Name, kNameBytes);
  list.FieldInt("Typ", Typ);
  list.FieldInt("Symbol", Symbol);
}

void CNamedRecord::SetName(const std::string& text) { Name = plat::CutChars(text, kNameBytes - 1); }

// The buffer of size bytes has to hold the serialized source, and dest reads it back in its own
// field order, so both records need the same layout.
int CopyRecord(CRecord& dest, CRecord& source, int size) {
  CRecordStream stream(size, CRecordStream::kStore);
  if (!stream.HasBuffer()) return 0;
  source.Serialize(stream);
  stream.Restart(CRecordStream::kLoad);
  // Init has to come before the load, or it would clear the fields just read.
  dest.Init();
  dest.Serialize(stream);
  dest.Dnr = source.Dnr;
  // The mark exists only in numbered records, so both sides are tested before the casts.
  if (dest.IsNumbered() && source.IsNumbered())
    static_cast<CNumberedRecord&>(dest).slot_mark = static_cast<CNumberedRecord&>(source).slot_mark;
  return 1;
}
