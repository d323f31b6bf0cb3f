// One document line: stored field order, field description, the quantity text
// and copying.
#include "data/rechnung_posten.h"

#include <cstdlib>

#include "core/field_list.h"
#include "core/record_stream.h"
#include "data/artikel.h"
#include "data/record_fields.h"
#include "platform/codec.h"

// Moves a document line between its record, its text description and other lines. Serialize uses
// one sequence of calls for loading and storing, so the order and sizes here are the file format
// and must match kStoredSize and kFlagByte. CopyFrom and FromArtikel fill a line in memory and
// leave Reserve as it was.
void CRechnungPosten::Serialize(CRecordStream& stream) {
  stream.ExchangeByteInt(Typ);
  stream.ExchangeInt(iArtikelnummer);
  stream.ExchangeInt(Anzahl);
  stream.ExchangeInt(Geliefert);
  stream.ExchangeText(Artikelnummer, kArtikelnummerSize);
  stream.ExchangeText(Name, kNameSize);
  stream.ExchangeInt(Preis);
  stream.ExchangeInt(Mwst);
  stream.ExchangeFlags1(Nachkomma);
  stream.ExchangeBytes(Reserve, kReserveSize);
  // The flag lies behind the quantities in the record, so the conversion has to wait until here.
  // Setting it to 1 keeps a line that is stored and loaded again from being multiplied twice: 3
  // becomes 300 once.
  if (!stream.IsStoring() && !Nachkomma) {
    Anzahl = WholeToHundredths(Anzahl);
    Geliefert = WholeToHundredths(Geliefert);
    Nachkomma = 1;
  }
}

void CRechnungPosten::DescribeFields(CFieldList& list) {
  list.FieldInt("Typ", Typ);
  list.FieldLong("iArtikelnummer", iArtikelnummer);
  list.FieldInt("Anzahl", Anzahl);
  list.FieldInt("Geliefert", Geliefert);
  list.FieldString("Artikelnummer", Artikelnummer, kArtikelnummerSize);
  list.FieldString("Name", Name, kNameSize);
  list.FieldLong("Preis", Preis);
  list.FieldInt("Mwst", Mwst);
  list.FieldBool("Nachkomma", Nachkomma);
  DescribeBytes(list, "Reserve", Reserve, kReserveSize);
}

std::string CRechnungPosten::GetAnzahlText() const {
  const std::int64_t v = Anzahl;
  // The sign is handled apart because -5 / 100 is 0 and would lose it; 64 bits also hold the
  // magnitude of the smallest int32.
  const std::int64_t a = std::llabs(v);
  const std::int64_t cents = a % 100;
  return (v < 0 ? "-" : "") + std::to_string(a / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

void CRechnungPosten::CopyFrom(const CRechnungPosten& other) {
  Typ = other.Typ;
  iArtikelnummer = other.iArtikelnummer;
  Anzahl = other.Anzahl;
  // Travels with the quantities, since it tells their unit.
  Nachkomma = other.Nachkomma;
  Geliefert = other.Geliefert;
  Artikelnummer = plat::CutChars(other.Artikelnummer, kArtikelnummerSize - 1);
  Name = plat::CutChars(other.Name, kNameSize - 1);
  Preis = other.Preis;
  Mwst = other.Mwst;
}

void CRechnungPosten::FromArtikel(const CArtikel& artikel) {
  Typ = kArtikel;
  iArtikelnummer = artikel.Nummer;
  Anzahl = 100;
  Nachkomma = 1;
  Geliefert = 0;
  Artikelnummer = plat::CutChars(artikel.Artikelnummer, kArtikelnummerSize - 1);
  Name = plat::CutChars(artikel.Name, kNameSize - 1);
  Preis = artikel.Preis[0];
  Mwst = artikel.Mwst;
}
