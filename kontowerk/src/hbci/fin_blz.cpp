// Bank directory records.
#include "hbci/fin_blz.h"

#include "core/record_stream.h"
#include "hbci/variable.h"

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

bool LookUpBankServer(const std::string& bank_code, std::string* address) {
  CFinBlzRecord record;
  if (!record.LoadByNummer(HbciTextToInt(bank_code))) return false;
  *address = record.server;
  return true;
}

CFinBlzDatei::CFinBlzDatei() {
  SetControlSize(CFinBlzRecord::kStoredSize);
  CFinBlzRecord prototype;
  Setup(prototype, CFinBlzRecord::kMemorySize, "finblz.dat", 1, 1);
}
