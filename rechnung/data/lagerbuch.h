// One change of an article's stock, stored in "lagerbuch.dat". Nummer is the
// record number of the article, Name its name at the time; Typ 1 is a change
// booked by editing a document, 2 the opening stock of a new article.
//
// Stored form (64 bytes): named part (53), Date (4), Anzahl (4), one byte of
// flags (bit 0 Nachkomma), Reserve (2).
#pragma once

#include <cstdint>

#include "core/datum.h"
#include "core/record.h"

class CLagerbuchEintrag : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 64;
  static constexpr int kReserveSize = 2;

  // Kinds of Typ.
  enum : int { kBeleg = 1, kAnfangsbestand = 2 };

  CLagerbuchEintrag() { CLagerbuchEintrag::Init(); }

  void Init() override { Clear(); }
  void Clear();
  // Loading an entry of whole units (Nachkomma 0) turns Anzahl into hundredths.
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;
  void DescribeFields(CFieldList& list) override;
  void DeleteSelf() override { delete this; }

  CDatum GetDatum() const { return Date; }

  CDatum Date;
  std::int32_t Anzahl;  // change of stock, hundredths; negative = goods out
  int Nachkomma;
  unsigned char Reserve[kReserveSize];
};
