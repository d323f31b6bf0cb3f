// The stock-log entry: defaults, stored field order and field description.
#include "data/lagerbuch.h"

#include <cstring>

#include "core/field_list.h"
#include "core/record_stream.h"
#include "data/record_fields.h"
#include "data/tables.h"

// Resets, stores and describes a stock change whose Anzahl is held in hundredths in memory.
// Nachkomma records the unit of the stored number, and a load brings older whole units to
// hundredths.
void CLagerbuchEintrag::Clear() {
  CNamedRecord::Init();
  Date = CDatum::Today();
  Anzahl = 0;
  Nachkomma = 1;
  std::memset(Reserve, 0, sizeof Reserve);
}

void CLagerbuchEintrag::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeDate(Date);
  stream.ExchangeInt(Anzahl);
  stream.ExchangeFlags1(Nachkomma);
  stream.ExchangeBytes(Reserve, kReserveSize);
  // The flag follows Anzahl in the stream, so conversion waits until here: 5 with Nachkomma 0
  // becomes 500 with Nachkomma 1.
  if (!stream.IsStoring() && !Nachkomma) {
    Anzahl = WholeToHundredths(Anzahl);
    Nachkomma = 1;
  }
}

CDatenDatei* CLagerbuchEintrag::GetStore() const { return &g_LagerbuchDatei; }

void CLagerbuchEintrag::DescribeFields(CFieldList& list) {
  CNamedRecord::DescribeFields(list);
  list.FieldDate("Date", Date);
  list.FieldInt("Anzahl", Anzahl);
  list.FieldBool("Nachkomma", Nachkomma);
  DescribeBytes(list, "Reserve", Reserve, kReserveSize);
}
