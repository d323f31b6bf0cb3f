// A payment booked on a document, stored in "kzahlung.dat". Nummer is the record
// number of the document paid, Extern that of the customer; Name is a note.
//
// Stored form (164 bytes): named part (53), Betrag (4), Date (4), Zahlart (1),
// bank block (82), Reserve (20).
#pragma once

#include <cstdint>

#include "core/bank_konto.h"
#include "core/datum.h"
#include "core/record.h"

class CKundenZahlung : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 164;
  static constexpr int kReserveSize = 20;

  CKundenZahlung() { CKundenZahlung::Init(); }

  void Init() override { Clear(); }
  void Clear();
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;
  void DescribeFields(CFieldList& list) override;
  void DeleteSelf() override { delete this; }

  CDatum GetDatum() const { return Date; }

  std::int32_t Betrag;  // cents; negative for a cancellation
  CDatum Date;
  int Zahlart;          // payment type 0 .. 8
  CBankKonto Konto;     // account the payment came from
  unsigned char Reserve[kReserveSize];
};
