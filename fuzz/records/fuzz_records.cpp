// Feeds arbitrary bytes to the record store as a customer file ("adress.dat") or a
// document file ("rechnung.dat"), chosen by the first byte, read in the store's
// read-only mode: full scans with and without a filter, single reads and searches
// by number. Aborts when a delivered or loaded record in use is out of range, a torn last
// slot is delivered as in use, or the file changed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../common/program_folder_support.h"
#include "core/record_filter.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/tables.h"

namespace {

using fuzzsupport::Fail;
using fuzzsupport::ReadAll;

template <class Record>
void Exercise(CDatenDatei& store, const std::string& bytes, int pick) {
  const std::string path = store.GetPath();
  fuzzsupport::WriteAll(path, bytes);
  store.Reset();
  store.SetReadOnly(1);
  const int slots = store.GetRecordCount();
  const bool torn = bytes.size() % static_cast<std::size_t>(store.GetRecordSize()) != 0;
  Record record;
  std::vector<std::int32_t> numbers;
  while (record.ReadNext(nullptr, 1)) {
    if (record.Belegt == 1 && !record.IsValid()) Fail("delivered out of range at slot " + std::to_string(record.Dnr));
    if (torn && record.Dnr == slots - 1 && record.Belegt == 1) Fail("torn last slot delivered in use");
    if (record.Belegt == 1 && numbers.size() < 8) numbers.push_back(record.Nummer);
  }
  CRecordFilter filter;
  filter.Add(kFieldTyp, pick % 4);
  filter.AddRange(kFieldExtern, CFilterCondition::kOpen, pick * 97);
  int delivered = 0;
  while (record.ReadNext(&filter, 0)) {
    if (record.Typ != pick % 4 || record.Extern >= pick * 97) Fail("filter passed a record it should not");
    if (!record.IsValid()) Fail("filtered scan delivered out of range at slot " + std::to_string(record.Dnr));
    ++delivered;
  }
  for (int slot : {0, slots / 2, slots - 1, slots}) {
    if (record.Load(slot) && record.Belegt == 1 && !record.IsValid()) Fail("loaded out of range at slot " + std::to_string(slot));
  }
  for (std::int32_t n : numbers) {
    if (record.LoadByNummer(n) && (record.Nummer != n || record.Belegt != 1)) Fail("wrong record found by number");
  }
  if (ReadAll(path) != bytes) Fail("the read-only store changed the file");
  store.SetReadOnly(0);
  store.Reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::SilenceMessages();
  fuzzsupport::EnterProgramFolder("fuzz_records_");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) Exercise<CAdresse>(g_AdressDatei, bytes, data[0] / 2);
  else Exercise<CRechnung>(g_RechnungDatei, bytes, data[0] / 2);
  return 0;
}
