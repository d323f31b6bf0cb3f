// The article record: number, name, five prices with their customer groups,
// VAT class and stock, stored in "artikel.dat".
//
// Stored form (144 bytes): named part (53), Artikelnummer (20), Preis 5 x 4,
// Mwst (4), Lager (4), Mindest (4), one byte of flags (bit 0 Nachfragen, bit 1
// Nachkomma), PreisGruppe 5 x 1, Reserve (32), and in the last byte the five
// PreisVerwenden flags.
#pragma once

#include <cstdint>
#include <string>

#include "core/record.h"

class CAdresse;

class CArtikel : public CNamedRecord {
 public:
  static constexpr int kStoredSize = 144;
  static constexpr int kArtikelnummerSize = 20;
  static constexpr int kPreise = 5;
  static constexpr int kReserveSize = 32;

  CArtikel() { CArtikel::Init(); }

  void Init() override { Clear(); }
  void Clear();
  // Loading an article of whole quantities (Nachkomma 0) turns Lager and Mindest
  // into hundredths.
  void Serialize(CRecordStream& stream) override;
  CDatenDatei* GetStore() const override;
  void DescribeFields(CFieldList& list) override;
  void DeleteSelf() override { delete this; }

  std::string GetArtikelnummer() const { return Artikelnummer; }
  // The special price 1 .. 4 the customer is entitled to through a group, or 0
  // for the normal price.
  int FindPreisStufe(const CAdresse& kunde) const;
  // Converts the five prices into the current price mode (rechnung_arithmetik.h).
  void ConvertPrices();

  std::string Artikelnummer;
  std::int32_t Preis[kPreise];  // cents; 0 normal price, 1 .. 4 special prices
  std::int32_t Mwst;            // VAT class 0, 1, 2
  std::int32_t Lager;           // stock, hundredths
  std::int32_t Mindest;         // minimum stock, hundredths
  int Nachfragen;               // open the line dialog when the article is used
  int Nachkomma;                // quantities are hundredths
  int PreisGruppe[kPreise];     // customer group entitled to each price
  unsigned char Reserve[kReserveSize];
  int PreisVerwenden[kPreise];  // price n in use
};
