// The payment record: defaults, stored field order and field description.
#include "data/kunden_zahlung.h"

#include <cstring>

#include "core/field_list.h"
#include "core/record_stream.h"
#include "data/record_fields.h"
#include "data/tables.h"

// Resets, stores and describes a payment. The constructor runs Clear through Init, so a new
// payment starts with today's date and no amount until its fields are set or loaded. One Serialize
// serves both loading and storing, which makes its call order the file layout.
void CKundenZahlung::Clear() {
  CNamedRecord::Init();
  Betrag = 0;
  Date = CDatum::Today();
  Zahlart = 0;
  Konto.Init();
  std::memset(Reserve, 0, sizeof Reserve);
}

void CKundenZahlung::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeInt(Betrag);
  stream.ExchangeDate(Date);
  stream.ExchangeByteInt(Zahlart);
  Konto.Serialize(stream);
  // Completes the 164 bytes: 53 + 4 + 4 + 1 + 82 + 20.
  stream.ExchangeBytes(Reserve, kReserveSize);
}

CDatenDatei* CKundenZahlung::GetStore() const { return &g_KundenZahlungDatei; }

void CKundenZahlung::DescribeFields(CFieldList& list) {
  CNamedRecord::DescribeFields(list);
  list.FieldLong("Betrag", Betrag);
  list.FieldDate("Date", Date);
  list.FieldInt("Zahlart", Zahlart);
  Konto.DescribeFields(list);
  DescribeBytes(list, "Reserve", Reserve, kReserveSize);
}
