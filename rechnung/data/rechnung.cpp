// The document record: defaults, stored field order, field description and the
// dunning state.
#include "data/rechnung.h"

#include <cstring>

#include "core/field_list.h"
#include "core/record_stream.h"
#include "data/record_fields.h"
#include "data/tables.h"

namespace {

// Resets, stores and describes a sales document and answers questions about its dunning state and
// used lines. Serialize runs the named part, the 40 lines and then the remaining fields; the two
// later parts are methods of their own but rely on the stream standing at their offset, 53 and
// 4053. The value -1 marks what is not settled yet, such as the dunning level, price mode and VAT
// rates.
constexpr int kPostenFields = 10;

}  // namespace

void CRechnung::Clear() {
  CNamedRecord::Init();
  for (CRechnungPosten& p : Posten) p.Clear();
  Date = CDatum::Today();
  // Copied from Date rather than asked for again, so the three dates agree even when midnight
  // passes in between.
  AuftragDate = Date;
  LieferDate = Date;
  iKundennummer = 0;
  Rabatt = 0;
  Porto = 0;
  Bezahlt = 0;
  Schluss = 0;
  Mahngeb = 0;
  Mahnstufe = -1;
  for (CDatum& d : mahnung) d.Clear();
  Lastschrift = 0;
  Lagereintragen = 1;
  BruttoNettoEintragen = 1;
  Briefpapier = 0;
  Bruttopreise = -1;
  MwSt[0] = -1;
  MwSt[1] = -1;
  std::memset(Reserve, 0, sizeof Reserve);
}

void CRechnung::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  SerializePosten(stream);
  SerializeKopf(stream);
}

// Most of the slots hold empty lines: a load reads those by clearing them.
void CRechnung::SerializePosten(CRecordStream& stream) {
  constexpr int kSize = CRechnungPosten::kStoredSize;
  // Looks at all 4000 bytes ahead without consuming them; with no pointer, each slot takes the
  // Serialize path below.
  const unsigned char* stored = stream.PeekLoad(kPosten * kSize);
  for (int i = 0; i < kPosten; ++i) {
    if (stored && CRechnungPosten::IsStoredEmpty(stored + i * kSize)) {
      Posten[i].Clear();
      // The peek left the stream in place, so the 100 bytes of a cleared slot must be passed here,
      // or the next line would be read from the wrong offset.
      stream.Skip(kSize);
    } else {
      Posten[i].Serialize(stream);
    }
  }
}

void CRechnung::SerializeKopf(CRecordStream& stream) {
  stream.ExchangeDate(Date);
  stream.ExchangeDate(AuftragDate);
  stream.ExchangeDate(LieferDate);
  stream.ExchangeInt(iKundennummer);
  stream.ExchangeInt(Rabatt);
  stream.ExchangeInt(Porto);
  stream.ExchangeInt(Bezahlt);
  stream.ExchangeByteInt(Schluss);
  stream.ExchangeInt(Mahngeb);
  stream.ExchangeByteInt(Mahnstufe);
  for (CDatum& d : mahnung) stream.ExchangeDate(d);
  // The three flags share one byte: a freshly cleared document has bits 1 and 2 set, which gives
  // 6.
  stream.ExchangeFlags3(Lastschrift, Lagereintragen, BruttoNettoEintragen);
  stream.ExchangeInt(Briefpapier);
  stream.ExchangeByteInt(Bruttopreise);
  stream.ExchangeInt(MwSt[0]);
  stream.ExchangeInt(MwSt[1]);
  // Ends the 147 bytes that follow the lines, 4053 + 147 = 4200; a new field has to take its bytes
  // from Reserve.
  stream.ExchangeBytes(Reserve, kReserveSize);
}

CDatenDatei* CRechnung::GetStore() const { return &g_RechnungDatei; }

void CRechnung::DescribeFields(CFieldList& list) {
  CNamedRecord::DescribeFields(list);
  CFieldList& items = list.BeginGroup("item", kPosten);
  for (int i = 0; i < kPosten; ++i) {
    Posten[i].DescribeFields(items.BeginGroup(IndexedName("item", i), kPostenFields));
    items.Advance();
  }
  list.Advance();
  list.FieldDate("Date", Date);
  list.FieldDate("AuftragDate", AuftragDate);
  list.FieldDate("LieferDate", LieferDate);
  list.FieldLong("iKundennummer", iKundennummer);
  list.FieldInt("Rabatt", Rabatt);
  list.FieldLong("Porto", Porto);
  list.FieldLong("Bezahlt", Bezahlt);
  list.FieldInt("Schluss", Schluss);
  list.FieldLong("Mahngeb", Mahngeb);
  list.FieldInt("Mahnstufe", Mahnstufe);
  for (int i = 0; i < kMahnungen; ++i) list.FieldDate(IndexedName("mahnung", i), mahnung[i]);
  list.FieldBool("Lastschrift", Lastschrift);
  list.FieldBool("Lagereintragen", Lagereintragen);
  list.FieldBool("BruttoNettoEintragen", BruttoNettoEintragen);
  list.FieldInt("Briefpapier", Briefpapier);
  list.FieldInt("Bruttopreise", Bruttopreise);
  list.FieldLong("MwSt[0]", MwSt[0]);
  list.FieldLong("MwSt[1]", MwSt[1]);
  DescribeBytes(list, "Reserve", Reserve, kReserveSize);
}

CDatum CRechnung::GetMahnungDate(int i) const { return i >= 0 && i < kMahnungen ? mahnung[i] : CDatum(); }

int CRechnung::GetMahnStand(int& level, CDatum& date) const {
  level = Mahnstufe;
  // Level 2 gives mahnung[2], while -1 falls back to the document date; the check also keeps a
  // stored level beyond 4 from reading past the array.
  date = level >= 0 && level < kMahnungen ? mahnung[level] : Date;
  return 1;
}

// Goes through all 40 slots instead of stopping at the first empty one, so gaps between lines do
// not shorten the count.
int CRechnung::GetPostenAnzahl() const {
  int n = 0;
  for (const CRechnungPosten& p : Posten)
    if (p.Typ > 0) ++n;
  return n;
}
