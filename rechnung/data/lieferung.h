// A delivery of magnetic cards to a customer, stored in "lieferung.dat". Nummer
// is the record number of the customer; Name is a note or parcel number.
//
// Stored form (88 bytes): named part (53), Date (4), Anzahl (4), one byte of
// flags (bit 0 Nachkomma), Reserve (26).
#pragma once

#include <cstdint>

#include "core/datum.h"
#include "core/record.h"

class CLieferung : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 88;
  static constexpr int kReserveSize = 26;

  CLieferung() { CLieferung::Init(); }

  void Init() override { Clear(); }
  void Clear();
  // Loading a delivery of whole cards (Nachkomma 0) turns Anzahl into hundredths.
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;
  void DeleteSelf() override { delete this; }

  CDatum GetDatum() const { return Date; }

  CDatum Date;
  std::int32_t Anzahl;  // cards delivered, hundredths
  int Nachkomma;
  unsigned char Reserve[kReserveSize];
};
