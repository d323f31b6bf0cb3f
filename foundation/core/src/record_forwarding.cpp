// The record operations that hand a numbered record to the store of its class.
#include "core/record.h"
#include "core/record_store.h"

// Passes record operations on to the store that GetStore returns; without a store they return 0,
// and StopScan does nothing. The store does the file work, while the record supplies or receives
// the fields. Delete writes the record back with Belegt 0 rather than removing it.
int CNumberedRecord::CopyFrom(CNumberedRecord& other) {
  CDatenDatei* store = GetStore();
  if (!store || store->GetControlSize() == 0) return 0;
  return CopyRecord(*this, other, store->GetControlSize());
}

int CNumberedRecord::DeleteAll() {
  CDatenDatei* store = GetStore();
  return store ? store->DeleteAll() : 0;
}

int CNumberedRecord::Reorganize() {
  CDatenDatei* store = GetStore();
  return store ? store->Reorganize(*this) : 0;
}

int CNumberedRecord::Save() {
  CDatenDatei* store = GetStore();
  return store ? store->Write(*this) : 0;
}

int CNumberedRecord::Append() {
  CDatenDatei* store = GetStore();
  return store ? store->Append(*this) : 0;
}

int CNumberedRecord::Load(int slot) {
  CDatenDatei* store = GetStore();
  return store ? store->Read(slot, *this) : 0;
}

int CNumberedRecord::ReadNext(const CRecordFilter* filter, int include_unused) {
  CDatenDatei* store = GetStore();
  return store ? store->ScanNext(*this, filter, include_unused) : 0;
}

void CNumberedRecord::StopScan() {
  if (CDatenDatei* store = GetStore()) store->StopScan();
}

int CNumberedRecord::LoadByNummer(std::int32_t nummer) {
  CDatenDatei* store = GetStore();
  return store ? store->FindByNummer(nummer, this) : 0;
}

int CNumberedRecord::AssignExtern() {
  CDatenDatei* store = GetStore();
  if (!store) return 0;
  // The search starts at 1 or higher, so an Extern of 0 or -1 starts at 1. The number found is set
  // in this object only; the record must still be saved to keep it.
  const std::int32_t ext = store->NextFreeExtern(Extern < 1 ? 1 : Extern);
  if (ext < 0) return 0;
  Extern = ext;
  return 1;
}

int CNumberedRecord::GetCount() const {
  CDatenDatei* store = GetStore();
  return store ? store->GetRecordCount() : 0;
}

int CNumberedRecord::Delete(std::int32_t nummer) {
  CDatenDatei* store = GetStore();
  // Keeps the store open across the lookup and the write; the Close at the end pairs with this
  // Open on success and failure alike.
  if (!store || !store->Open()) return 0;
  int ok;
  if (nummer == -1) {
    Belegt = 0;
    ok = store->Write(*this);
  } else {
    // The lookup fills a separate object, so the other fields of this record survive deleting a
    // different one.
    CNumberedRecord target;
    ok = store->FindByNummer(nummer, &target);
    if (ok) {
      target.Belegt = 0;
      ok = store->Write(target);
    }
    if (ok) Belegt = 0;
  }
  store->Close();
  return ok;
}
