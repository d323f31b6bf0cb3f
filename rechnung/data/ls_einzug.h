// A direct-debit order waiting to be collected, stored in "einzug.dat". Nummer is
// the record number of the customer, Extern that of the document to collect (the
// opposite of a payment).
//
// Stored form (240 bytes): named part (53), Date (4), Verwendung1 (30),
// Verwendung2 (30), Betrag (4), bank block (82), Reserve (37).
#pragma once

#include <cstdint>
#include <string>

#include "core/bank_konto.h"
#include "core/datum.h"
#include "core/record.h"

class CLsEinzug : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 240;
  static constexpr int kVerwendungSize = 30;
  static constexpr int kReserveSize = 37;

  CLsEinzug() { CLsEinzug::Init(); }

  void Init() override { Clear(); }
  void Clear();
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;
  void DescribeFields(CFieldList& list) override;
  void DeleteSelf() override { delete this; }

  CDatum GetDatum() const { return Date; }
  std::string GetVerwendung1() const { return Verwendung1; }
  std::string GetVerwendung2() const { return Verwendung2; }

  CDatum Date;
  std::string Verwendung1;  // purpose lines
  std::string Verwendung2;
  std::int32_t Betrag;      // cents to collect
  CBankKonto Konto;         // payer's account
  unsigned char Reserve[kReserveSize];
};
