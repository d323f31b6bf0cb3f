// The older program's record layouts, read through the record stream.
#include "import/kelmar_records.h"

#include <cstring>

#include "core/record_stream.h"

namespace {

// Bytes the import does not use: read and dropped, written as zeros.
void Skip(CRecordStream& stream, int n) {
  unsigned char bytes[128] = {};
  while (n > 0) {
    // Gaps longer than the buffer go in several parts. The largest one here, 108 bytes in
    // CKelmarRechnung, takes a single round.
    const int part = n < 128 ? n : 128;
    std::memset(bytes, 0, sizeof bytes);
    stream.ExchangeBytes(bytes, part);
    n -= part;
  }
}

}  // namespace

void ExchangeOldDate(CRecordStream& stream, CDatum& date) {
  // A date that is not set is stored with the day byte 0xFF, the same mark that loading tests
  // below.
  int day = date.IsSet() ? date.GetDay() : 0xFF;
  int month = date.GetMonth();
  int year = date.GetYear();
  stream.ExchangeByteInt(day);
  stream.ExchangeByteInt(month);
  stream.ExchangeShort(year);
  // Storing ends here, so that writing a record leaves its date untouched.
  if (stream.IsStoring()) return;
  date = CDatum();
  // The masks keep the low byte only, so a day delivered as -1 counts as 0xFF too, and the date
  // stays unset.
  if ((day & 0xFF) != 0xFF) date.Set(day & 0xFF, month & 0xFF, year);
}

void CKelmarRecord::Init() {
  CNumberedRecord::Init();
  InUse = 0;
  Name.clear();
}

void CKelmarRecord::Serialize(CRecordStream& stream) {
  // The file's slot is read into a local to keep the stream in step, while Dnr keeps its value.
  std::int32_t slot = Dnr;
  stream.ExchangeInt(InUse);
  stream.ExchangeInt(slot);
  stream.ExchangeInt(Nummer);
  stream.ExchangeText(Name, kNameBytes);
  stream.ExchangeInt(Extern);
  Skip(stream, 4);
  // TakeOver relies on both flags: a record with InUse 1 whose Belegt is not 1 counts as torn and
  // is left out.
  if (!stream.IsStoring()) Belegt = InUse == 1 ? 1 : 0;
}

void CKelmarKunde::Init() {
  CKelmarRecord::Init();
  Anrede = Anrede2 = 0;
  Strasse.clear(), Stadt.clear(), Telefon1.clear(), Telefon2.clear(), Handy.clear(), Fax.clear(), Memo.clear();
  Name2.clear(), Kto.clear(), Blz.clear(), Inhaber.clear(), Bank.clear();
  Datum = CDatum();
}

// The order and widths are the file layout and must add up to kSize: 60 bytes of the common part,
// 834 from Anrede to Bank and 58 skipped make 952.
void CKelmarKunde::Serialize(CRecordStream& stream) {
  CKelmarRecord::Serialize(stream);
  stream.ExchangeInt(Anrede);
  stream.ExchangeText(Strasse, 40);
  stream.ExchangeText(Stadt, 40);
  stream.ExchangeText(Telefon1, 30);
  stream.ExchangeText(Telefon2, 30);
  stream.ExchangeText(Handy, 30);
  stream.ExchangeText(Fax, 30);
  stream.ExchangeText(Memo, 500);
  stream.ExchangeInt(Anrede2);
  stream.ExchangeText(Name2, 40);
  ExchangeOldDate(stream, Datum);
  stream.ExchangeText(Kto, 12);
  stream.ExchangeText(Blz, 10);
  stream.ExchangeText(Inhaber, 30);
  stream.ExchangeText(Bank, 30);
  Skip(stream, 10 + 30 + 16 + 2);
}

void CKelmarRechnung::Init() {
  CKelmarRecord::Init();
  Date = AuftragDate = LieferDate = CDatum();
  iKundennummer = 0;
  for (Posten& p : posten) p = Posten();
  RabattIstBetrag = 0;
  Rabatt = Porto = Bezahlt = 0;
}

// The fields must fill kSize here as well: 80 bytes before the lines, 15 lines of 49 bytes (735)
// and 145 bytes after them make 960. A changed width would shift every field behind it.
void CKelmarRechnung::Serialize(CRecordStream& stream) {
  CKelmarRecord::Serialize(stream);
  ExchangeOldDate(stream, Date);
  ExchangeOldDate(stream, AuftragDate);
  ExchangeOldDate(stream, LieferDate);
  stream.ExchangeInt(iKundennummer);
  Skip(stream, 4);
  for (Posten& p : posten) {
    stream.ExchangeText(p.Text, 40);
    stream.ExchangeMoney3(p.Preis);
    stream.ExchangeShort(p.Anzahl);
    stream.ExchangeInt(p.Artikel);
  }
  stream.ExchangeInt(RabattIstBetrag);
  stream.ExchangeDouble(Rabatt);
  stream.ExchangeDouble(Porto);
  Skip(stream, 8 + 10 + 9 + 1 + 80);
  stream.ExchangeDouble(Bezahlt);
  Skip(stream, 4 + 5);
}

void CKelmarDatei::SetupKunden(CKelmarDatei& store, const std::string& path) {
  CKelmarKunde prototype;
  store.SetControlSize(CKelmarKunde::kSize);
  store.SetReadOnly(1);
  // The full path goes in as the file name, which this class's GetPath returns unchanged.
  store.Setup(prototype, 972, path, 0, 0);
}

void CKelmarDatei::SetupRechnungen(CKelmarDatei& store, const std::string& path) {
  CKelmarRechnung prototype;
  store.SetControlSize(CKelmarRechnung::kSize);
  store.SetReadOnly(1);
  store.Setup(prototype, 1344, path, 0, 0);
}
