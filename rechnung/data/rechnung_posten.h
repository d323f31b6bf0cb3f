// One line of a document: an article line or a text line with quantity, unit
// price and VAT class.
//
// Stored form (100 bytes): Typ (1), iArtikelnummer (4), Anzahl (4), Geliefert
// (4), Artikelnummer (20), Name (40), Preis (4), Mwst (4), one byte of flags
// (bit 0 Nachkomma), Reserve (18).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class CArtikel;
class CFieldList;
class CRecordStream;
namespace plat::ui {
class Window;
}

class CRechnungPosten {
 public:
  static constexpr int kStoredSize = 100;
  static constexpr int kArtikelnummerSize = 20;
  static constexpr int kNameSize = 40;
  static constexpr int kReserveSize = 18;
  static constexpr std::size_t kFlagByte = 81;  // where Nachkomma lies in the stored line
  static_assert(kFlagByte == static_cast<std::size_t>(1 + 3 * 4 + kArtikelnummerSize + kNameSize + 2 * 4));

  // Kinds of Typ.
  enum : int { kLeer = 0, kArtikel = 1, kText = 2 };

  CRechnungPosten() { Clear(); }

  void Clear() {
    Typ = kLeer;
    iArtikelnummer = 0;
    Anzahl = 0;
    Geliefert = 0;
    Artikelnummer.clear();
    Name.clear();
    Preis = 0;
    Mwst = 0;
    Nachkomma = 1;
    std::memset(Reserve, 0, sizeof Reserve);
  }
  // Whether a stored line reads as a cleared one: every byte but the flag byte is
  // zero. Whatever that byte holds, Nachkomma reads as 1 (a 0 would turn the
  // quantities of 0 into hundredths of 0) and its other bits are not read.
  static bool IsStoredEmpty(const unsigned char* bytes) {
    constexpr std::size_t kSize = kStoredSize;
    std::uint64_t any = 0;
    for (std::size_t i = 0; i + 8 <= kSize; i += 8) {
      unsigned char chunk[8];
      std::memcpy(chunk, bytes + i, 8);
      if (i <= kFlagByte && kFlagByte < i + 8) chunk[kFlagByte - i] = 0;
      std::uint64_t word;
      std::memcpy(&word, chunk, 8);
      any |= word;
    }
    static_assert(kSize % 8 == 4);
    std::uint32_t tail;
    std::memcpy(&tail, bytes + kSize - 4, 4);
    return (any | tail) == 0;
  }
  // Loading a line of whole quantities (Nachkomma 0) turns Anzahl and Geliefert
  // into hundredths.
  void Serialize(CRecordStream& stream);
  void DescribeFields(CFieldList& list);

  std::int32_t GetAnzahl() const { return Anzahl; }
  void SetAnzahl(std::int32_t n) { Anzahl = n; }
  // The quantity with two decimals: 100 "1.00", 5 "0.05", -5 "-0.05".
  std::string GetAnzahlText() const;
  std::string GetArtikelnummer() const { return Artikelnummer; }
  std::string GetName() const { return Name; }

  // Copies every field but Reserve; the texts keep at most 19 and 39 characters.
  void CopyFrom(const CRechnungPosten& other);
  // Makes this a line of one piece of the article at its normal price.
  void FromArtikel(const CArtikel& artikel);
  // The line total in cents (64 bits; rechnung_arithmetik.h).
  std::int64_t GetBetrag() const;
  // Edits the line (defined in rechnung/editor/): a text line in the text line
  // dialog, any other in the article line dialog priced with the price mode and
  // the two rates given (a mode below 0: the current settings). 1 when confirmed.
  int Edit(plat::ui::Window* parent, int bruttopreise, std::int32_t mwst1, std::int32_t mwst2);

  int Typ;
  std::int32_t iArtikelnummer;  // Nummer of the article; 0 when none
  std::int32_t Anzahl;          // hundredths
  std::int32_t Geliefert;       // hundredths already booked out of stock
  std::string Artikelnummer;
  std::string Name;
  std::int32_t Preis;  // unit price in cents, in the document's price mode
  std::int32_t Mwst;   // VAT class 0, 1, 2
  int Nachkomma;
  unsigned char Reserve[kReserveSize];
};
