// The direct-debit order record: defaults, stored field order and field
// description.
#include "data/ls_einzug.h"

#include <cstring>

#include "core/field_list.h"
#include "core/record_stream.h"
#include "data/record_fields.h"
#include "data/tables.h"

// Resets, stores and describes a direct-debit order. It starts without a date, purpose or amount,
// and the constructor reaches this reset through Init. Serialize and DescribeFields go through the
// fields in the same order, with the bank block handled by Konto itself.
void CLsEinzug::Clear() {
  CNamedRecord::Init();
  Date.Clear();
  Verwendung1.clear();
  Verwendung2.clear();
  Betrag = 0;
  Konto.Init();
  std::memset(Reserve, 0, sizeof Reserve);
}

void CLsEinzug::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeDate(Date);
  stream.ExchangeText(Verwendung1, kVerwendungSize);
  stream.ExchangeText(Verwendung2, kVerwendungSize);
  stream.ExchangeInt(Betrag);
  Konto.Serialize(stream);
  // Fills the record up to 240 bytes: 53 + 4 + 30 + 30 + 4 + 82 + 37.
  stream.ExchangeBytes(Reserve, kReserveSize);
}

CDatenDatei* CLsEinzug::GetStore() const { return &g_EinzugDatei; }

void CLsEinzug::DescribeFields(CFieldList& list) {
  CNamedRecord::DescribeFields(list);
  list.FieldDate("Date", Date);
  list.FieldString("Verwendung1", Verwendung1, kVerwendungSize);
  list.FieldString("Verwendung2", Verwendung2, kVerwendungSize);
  list.FieldLong("Betrag", Betrag);
  Konto.DescribeFields(list);
  DescribeBytes(list, "Reserve", Reserve, kReserveSize);
}
