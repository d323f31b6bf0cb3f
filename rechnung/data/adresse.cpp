// The customer record: defaults, stored field order, field description and the
// field texts.
#include "data/adresse.h"

#include <cstring>

#include "core/field_list.h"
#include "core/record_stream.h"
#include "data/land_text.h"
#include "data/record_fields.h"
#include "data/tables.h"

// Resets, stores, describes and reads out one customer record. A new record gets its defaults here
// through Init, with firm and Herr as salutations rather than blanks. One sequence of exchange
// calls serves loading and saving, so both directions share one byte layout. The field description
// names the same members separately, and GetFeldText turns a number into the text of one field.
void CAdresse::Clear() {
  CNamedRecord::Init();
  Kundennummer.clear();
  Anrede = kFirma;
  Anrede2 = kHerr;
  Name2.clear();
  GebDat.Clear();
  Strasse.clear();
  Stadt.clear();
  Land = 0;
  for (std::string& k : kontakt) k.clear();
  std::memset(gruppen, 0, sizeof gruppen);
  Prozent = 0;
  Konto.Init();
  for (std::string& z : zusatz) z.clear();
  Memo.clear();
  std::memset(Reserve, 0, sizeof Reserve);
}

// The order and sizes of these calls are the file format: moving or resizing one shifts all that
// follows. The parts before Memo take 659 bytes, Memo 400 and Reserve 405, which makes the 1464 of
// kStoredSize.
void CAdresse::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeText(Kundennummer, kKundennummerSize);
  stream.ExchangeByteInt(Anrede);
  stream.ExchangeByteInt(Anrede2);
  stream.ExchangeText(Name2, kTextSize);
  stream.ExchangeDate(GebDat);
  stream.ExchangeText(Strasse, kTextSize);
  stream.ExchangeText(Stadt, kTextSize);
  stream.ExchangeByteInt(Land);
  for (std::string& k : kontakt) stream.ExchangeText(k, kTextSize);
  // One int per group in memory, one bit in the file: 100 flags fill 12 bytes and half of a
  // thirteenth.
  stream.ExchangeBits(gruppen, kGruppenCount);
  stream.ExchangeInt(Prozent);
  Konto.Serialize(stream);
  for (std::string& z : zusatz) stream.ExchangeText(z, kTextSize);
  stream.ExchangeText(Memo, kMemoSize);
  stream.ExchangeBytes(Reserve, kReserveSize);
}

CDatenDatei* CAdresse::GetStore() const { return &g_AdressDatei; }

void CAdresse::DescribeFields(CFieldList& list) {
  CNamedRecord::DescribeFields(list);
  list.FieldString("Kundennummer", Kundennummer, kKundennummerSize);
  list.FieldInt("Anrede", Anrede);
  list.FieldInt("Anrede2", Anrede2);
  list.FieldString("Name2", Name2, kTextSize);
  list.FieldDate("GebDat", GebDat);
  list.FieldString("Strasse", Strasse, kTextSize);
  list.FieldString("Stadt", Stadt, kTextSize);
  list.FieldInt("Land", Land);
  // Three of the six stored contacts are described; indexes 3 to 5 are left out.
  for (int i = 0; i < kDescribedKontakte; ++i) list.FieldString(IndexedName("kontakt", i), kontakt[i], kTextSize);
  CFieldList& group = list.BeginGroup("Gruppen", kGruppenCount);
  for (int i = 0; i < kGruppenCount; ++i) group.FieldBool(IndexedName("gruppen", i), gruppen[i]);
  list.Advance();
  list.FieldInt("Prozent", Prozent);
  Konto.DescribeFields(list);
  for (int i = 0; i < kZusatzCount; ++i) list.FieldString(IndexedName("zusatz", i), zusatz[i], kTextSize);
  list.FieldString("Memo", Memo, kMemoSize);
  DescribeBytes(list, "Reserve", Reserve, kReserveSize);
}

std::string CAdresse::GetKontakt(int i) const { return i >= 0 && i < kKontaktCount ? kontakt[i] : std::string(); }

std::string CAdresse::GetZusatz(int i) const { return i >= 0 && i < kZusatzCount ? zusatz[i] : std::string(); }

std::string CAdresse::GetFeldText(int kind) const {
  switch (kind) {
    case 0: return std::string();
    case 1: return Kundennummer;
    case 2: return Name;
    case 3: return Name2;
    case 4: return Strasse;
    case 5: return Stadt;
    case 6: return GetLandText(Land);
    case 16: return Konto.GetBlz();
    case 17: return Konto.GetKto();
    case 18: return Konto.GetInhaber();
    case 19: return Konto.GetBank();
    default: break;
  }
  // The two ranges map onto array indexes: kind 11 gives kontakt[4], the e-mail, and kind 14 gives
  // zusatz[1].
  if (kind >= 7 && kind <= 12) return kontakt[kind - 7];
  if (kind >= 13 && kind <= 15) return zusatz[kind - 13];
  return "Error";
}
