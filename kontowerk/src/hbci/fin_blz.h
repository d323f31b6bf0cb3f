// "finblz.dat", the bank directory: per bank code (Nummer) the bank's name, the
// address of its PIN/TAN server and its HBCI version.
//
// Stored form (357 bytes, no header): named part (53: Nummer = bank code, Name =
// bank name), server address (300), HBCI version x 100 (int32).
#pragma once

#include <cstdint>
#include <string>

#include "core/record.h"
#include "core/record_store.h"

class CFinBlzRecord : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 357;
  static constexpr int kMemorySize = 372;
  static constexpr int kServerBytes = 300;

  CFinBlzRecord() { CFinBlzRecord::Init(); }

  void Init() override;
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;

  std::string server;  // at most 299 characters
  std::int32_t hbci_version = 0;
};

// Loads the directory's entry of a bank code. The directory is opened read-only
// for it: a look-up never creates or changes "finblz.dat". false when there is
// no entry, also when there is no directory (as for a bank code it lacks).
bool LoadBankEntry(std::int32_t bank_code, CFinBlzRecord* record);

// The directory's server address for a bank code; false when it has none.
bool LookUpBankServer(const std::string& bank_code, std::string* address);

// The store of "finblz.dat" in the current folder.
class CFinBlzDatei : public CDatenDatei {
 public:
  CFinBlzDatei();
  std::string GetPath() const override { return GetFileName(); }
};

extern CFinBlzDatei g_FinBlzDatei;
