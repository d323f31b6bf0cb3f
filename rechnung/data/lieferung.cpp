// The delivery record: defaults and stored field order.
#include "data/lieferung.h"

#include <cstring>

#include "core/record_stream.h"
#include "data/record_fields.h"
#include "data/tables.h"

// Resets and stores a delivery, whose date starts empty. Anzahl is in hundredths in memory,
// whatever unit was loaded.
void CLieferung::Clear() {
  CNamedRecord::Init();
  Date.Clear();
  Anzahl = 0;
  Nachkomma = 1;
  std::memset(Reserve, 0, sizeof Reserve);
}

void CLieferung::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeDate(Date);
  stream.ExchangeInt(Anzahl);
  stream.ExchangeFlags1(Nachkomma);
  stream.ExchangeBytes(Reserve, kReserveSize);
  // Setting the flag along with the number keeps a later store and load from scaling it twice.
  if (!stream.IsStoring() && !Nachkomma) {
    Anzahl = WholeToHundredths(Anzahl);
    Nachkomma = 1;
  }
}

CDatenDatei* CLieferung::GetStore() const { return &g_LieferungDatei; }
