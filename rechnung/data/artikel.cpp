// The article record: defaults, stored field order, field description and the
// special price of a customer.
#include "data/artikel.h"

#include <cstring>

#include "core/field_list.h"
#include "core/record_stream.h"
#include "data/adresse.h"
#include "data/record_fields.h"
#include "data/tables.h"

// Resets, stores and describes one article and picks the price for a customer. Defaults leave just
// the normal price in use and count quantities in hundredths. Loading brings older whole
// quantities to that same unit, so code working on a loaded record meets one form.
void CArtikel::Clear() {
  CNamedRecord::Init();
  Artikelnummer.clear();
  for (int n = 0; n < kPreise; ++n) {
    Preis[n] = 0;
    PreisGruppe[n] = 0;
    PreisVerwenden[n] = n == 0 ? 1 : 0;
  }
  Mwst = 0;
  Lager = 0;
  Mindest = 0;
  Nachfragen = 0;
  Nachkomma = 1;
  std::memset(Reserve, 0, sizeof Reserve);
}

void CArtikel::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeText(Artikelnummer, kArtikelnummerSize);
  for (std::int32_t& p : Preis) stream.ExchangeInt(p);
  stream.ExchangeInt(Mwst);
  stream.ExchangeInt(Lager);
  stream.ExchangeInt(Mindest);
  stream.ExchangeFlags2(Nachfragen, Nachkomma);
  for (int& g : PreisGruppe) stream.ExchangeByteInt(g);
  stream.ExchangeBytes(Reserve, kReserveSize);
  // These flags come after Reserve, in byte 143 of the 144, so they must stay the last exchange.
  stream.ExchangeBits(PreisVerwenden, kPreise);
  // A stored stock of 5 becomes 500. Setting the flag makes the next save write hundredths, so the
  // values are not scaled again.
  if (!stream.IsStoring() && !Nachkomma) {
    Lager = WholeToHundredths(Lager);
    Mindest = WholeToHundredths(Mindest);
    Nachkomma = 1;
  }
}

CDatenDatei* CArtikel::GetStore() const { return &g_ArtikelDatei; }

void CArtikel::DescribeFields(CFieldList& list) {
  CNamedRecord::DescribeFields(list);
  list.FieldString("Artikelnummer", Artikelnummer, kArtikelnummerSize);
  for (int n = 0; n < kPreise; ++n) {
    list.FieldLong(IndexedName("Preis", n), Preis[n]);
    list.FieldInt(IndexedName("PreisGruppe", n), PreisGruppe[n]);
    list.FieldInt(IndexedName("PreisVerwenden", n), PreisVerwenden[n]);
  }
  list.FieldInt("Mwst", Mwst);
  list.FieldInt("Lager", Lager);
  list.FieldInt("Mindest", Mindest);
  list.FieldBool("Nachfragen", Nachfragen);
  list.FieldBool("Nachkomma", Nachkomma);
  DescribeBytes(list, "Reserve", Reserve, kReserveSize);
}

int CArtikel::FindPreisStufe(const CAdresse& kunde) const {
  for (int n = 1; n < kPreise; ++n) {
    // The lowest matching price wins: with groups for prices 2 and 4 the customer gets 2. The
    // in-use flag is needed because an unset group is 0, itself a valid group.
    if (PreisVerwenden[n] && kunde.IsInGruppe(PreisGruppe[n])) return n;
  }
  return 0;
}
