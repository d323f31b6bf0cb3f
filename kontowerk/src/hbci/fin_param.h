// "finparam.dat": per bank code, user id and account what the synchronisation
// with the bank yielded and when the account last talked to its bank.
//
// Stored form (632 bytes, no header): named part (53), bank code (10), user id
// (31), reserved int32 = 1, customer system id (31), account number (12), six
// reserved flags (1 byte), reserved int32, date of last use (4), max
// collective-debit items, max collective-transfer items, purpose lines (4 each),
// customer id (31), version flags (1 byte: balance, collective debit, statements,
// transfer), security function (4), reserved (434 zero bytes).
#pragma once

#include <cstdint>
#include <string>

#include "core/data_path.h"
#include "core/datum.h"
#include "core/record.h"
#include "core/record_store.h"

// Drops every character that is not a digit, then every leading "0".
std::string KeepDigits(const std::string& text);

class CFinParamRecord : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 632;
  static constexpr int kMemorySize = 700;

  CFinParamRecord() { CFinParamRecord::Init(); }

  void Init() override;
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;

  // Loads the last record in use of this bank code, user id (without regard to
  // case) and account number (leading zeros ignored); false when there is none.
  bool Find(const std::string& bank_code, const std::string& user_id, const std::string& account);
  // KeepDigits of the text, at most 11 characters.
  void SetKontonummer(const std::string& text);
  const std::string& GetKundensystemId() const { return kundensystem_id; }
  const std::string& GetBenutzerkennung() const { return benutzerkennung; }
  const std::string& GetKontonummer() const { return kontonummer; }

  std::string bankleitzahl;    // at most 9 characters
  std::string kunden_id;       // at most 30
  std::string kontonummer;     // digits, no leading zeros, at most 11
  std::int32_t reserved1 = 1;
  std::string kundensystem_id;  // at most 30
  int reserved_flags[6] = {};
  std::int32_t max_sammel_lastschrift = 0;
  std::int32_t max_sammel_ueberweisung = 0;
  std::int32_t verwendungszeilen = 2;
  int saldo_version4 = 0;
  int sammel_lastschrift_version4 = 0;
  int umsatz_version4 = 0;
  int ueberweisung_version4 = 0;
  std::int32_t reserved2 = 0;
  CDatum letzte_nutzung;
  std::string benutzerkennung;  // at most 30
  std::int32_t sicherheitsfunktion = 999;
};

// Save for a record that was loaded (in use), else Append.
int SaveOrAppend(CNumberedRecord& record);

// The store of "finparam.dat" in the current folder; in a machine installation
// in the shared data folder, where every user of the program may write.
class CFinParamDatei : public CDatenDatei {
 public:
  CFinParamDatei();
  std::string GetPath() const override { return GetRunFilePath(GetFileName()); }
};

extern CFinParamDatei g_FinParamDatei;
