// The bank-code directory entry and its table in the program folder.
#include "data/bank_blz.h"

#include "core/data_path.h"
#include "core/record_stream.h"
#include "data/tables.h"

// Resets and stores one bank entry of 9 + 28 + 28 = 65 bytes, and sets up its table with an entry
// as prototype.
void CBankBlz::Clear() {
  CNumberedRecord::Init();
  Bank.clear();
  Ort.clear();
}

void CBankBlz::Serialize(CRecordStream& stream) {
  CNumberedRecord::Serialize(stream);
  stream.ExchangeText(Bank, kTextSize);
  stream.ExchangeText(Ort, kTextSize);
}

CDatenDatei* CBankBlz::GetStore() const { return &g_BankBlzDatei; }

CBankBlzDatei::CBankBlzDatei() {
  SetControlSize(CBankBlz::kStoredSize);
  CBankBlz prototype;
  Setup(prototype, 1024, "bankblz.dat", 1, 1);
}

// Folder and name are joined directly, so the separator must already be in one of them.
std::string CBankBlzDatei::GetPath() const { return GetProgramDir() + GetFileName(); }
