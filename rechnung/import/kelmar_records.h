// Read-only record classes over the two files of the older invoicing program,
// "kunden.dat" (952-byte customers) and "rechnung.dat" (960-byte documents), and
// the store that opens them by full path, never creating or writing them.
//
// Both files are arrays of fixed-size records without a header, little-endian.
// Common part (60 bytes): in-use int32 (1 = in use), slot int32 (dropped),
// Nummer int32, name 40, Extern int32, int32 (unused).
#pragma once

#include <cstdint>
#include <string>

#include "core/datum.h"
#include "core/record.h"
#include "core/record_store.h"

// An old date: day byte (0xFF = none), month byte, year int16.
void ExchangeOldDate(CRecordStream& stream, CDatum& date);

// The common part of both older record kinds.
class CKelmarRecord : public CNumberedRecord {
 public:
  static constexpr int kNameBytes = 40;
  void Init() override;
  void Serialize(CRecordStream& stream) override;
  // The older records are taken as they are: nothing to repair.
  int IsValid() const override { return 1; }
  int Repair() override { return 1; }

  std::int32_t InUse = 0;  // the raw in-use flag; only 1 is taken over
  std::string Name;
};

class CKelmarKunde : public CKelmarRecord {
 public:
  static constexpr int kSize = 952;
  CKelmarKunde() { CKelmarKunde::Init(); }
  void Init() override;
  void Serialize(CRecordStream& stream) override;

  std::int32_t Anrede = 0;
  std::string Strasse, Stadt, Telefon1, Telefon2, Handy, Fax, Memo;
  std::int32_t Anrede2 = 0;
  std::string Name2;
  CDatum Datum;
  std::string Kto, Blz, Inhaber, Bank;
};

class CKelmarRechnung : public CKelmarRecord {
 public:
  static constexpr int kSize = 960;
  static constexpr int kPosten = 15;
  struct Posten {
    std::string Text;
    double Preis = 0;    // currency units
    int Anzahl = 0;      // whole pieces
    std::int32_t Artikel = 0;
  };
  CKelmarRechnung() { CKelmarRechnung::Init(); }
  void Init() override;
  void Serialize(CRecordStream& stream) override;

  CDatum Date, AuftragDate, LieferDate;
  std::int32_t iKundennummer = 0;
  Posten posten[kPosten];
  std::int32_t RabattIstBetrag = 0;
  double Rabatt = 0;   // percent, or an amount in currency units
  double Porto = 0;    // currency units
  double Bezahlt = 0;  // currency units
};

// A store over a full path, read-only: a missing file is reported, never created.
class CKelmarDatei : public CDatenDatei {
 public:
  // The customer store (buffer 972) or the document store (buffer 1344) at path.
  static void SetupKunden(CKelmarDatei& store, const std::string& path);
  static void SetupRechnungen(CKelmarDatei& store, const std::string& path);
  std::string GetPath() const override { return GetFileName(); }
};
