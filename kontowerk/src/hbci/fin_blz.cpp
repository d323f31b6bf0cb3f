// Bank directory records.
#include "hbci/fin_blz.h"

#include "core/record_stream.h"
#include "hbci/variable.h"
#include "platform/file.h"

// Defines the layout of the bank directory's records and answers look-ups by bank code through one
// global store, which every record names as its own and whose constructor sets it up from a
// prototype record.
CFinBlzDatei g_FinBlzDatei;

void CFinBlzRecord::Init() {
  CNamedRecord::Init();
  server.clear();
  hbci_version = 0;
}

void CFinBlzRecord::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeText(server, kServerBytes);
  stream.ExchangeInt(hbci_version);
}

CDatenDatei* CFinBlzRecord::GetStore() const { return &g_FinBlzDatei; }

bool LoadBankEntry(std::int32_t bank_code, CFinBlzRecord* record) {
  if (!plat::FileExists(g_FinBlzDatei.GetPath())) return false;
  // The flag belongs to the shared store, not to this call, so it is set back on both outcomes
  // before the result is returned.
  g_FinBlzDatei.SetReadOnly(1);
  const bool found = record->LoadByNummer(bank_code) != 0;
  g_FinBlzDatei.SetReadOnly(0);
  return found;
}

bool LookUpBankServer(const std::string& bank_code, std::string* address) {
  CFinBlzRecord record;
  if (!LoadBankEntry(HbciTextToInt(bank_code), &record)) return false;
  *address = record.server;
  return true;
}

CFinBlzDatei::CFinBlzDatei() {
  SetControlSize(CFinBlzRecord::kStoredSize);
  CFinBlzRecord prototype;
  Setup(prototype, CFinBlzRecord::kMemorySize, "finblz.dat", 1, 1);
}
