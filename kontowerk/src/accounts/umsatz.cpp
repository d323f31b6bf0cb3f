// CUmsatz: stored layout, duplicate test and the filtered scan.
#include "accounts/umsatz.h"

#include "accounts/account_tables.h"
#include "accounts/reserved_bytes.h"
#include "accounts/umsatz_filter.h"
#include "core/record_stream.h"

// One statement line as a fixed-size record that is also the cursor of a scan. Serialize runs the
// same field order for reading and writing, and FindNext loads stored records into this very
// object until the filter accepts one, so a caller copies what it needs before the next call.
void CUmsatz::Init() {
  CNamedRecord::Init();
  Datum = CDatum();
  Betrag = 0;
  Saldo = 0;
  Kontonummer.clear();
  Blz.clear();
  Auftraggeber.clear();
  Verwendungszweck.clear();
  Waehrung.clear();
  Auszugsnummer = 0;
  Haben = 1;
  Markierung = 0;
}

CDatenDatei* CUmsatz::GetStore() const { return &g_UmsatzDatei; }

void CUmsatz::Serialize(CRecordStream& stream) {
  CNamedRecord::Serialize(stream);
  stream.ExchangeDate(Datum);
  stream.ExchangeInt(Betrag);
  stream.ExchangeInt(Saldo);
  stream.ExchangeText(Kontonummer, 11);
  stream.ExchangeText(Blz, 9);
  stream.ExchangeText(Auftraggeber, 55);
  stream.ExchangeText(Verwendungszweck, 244);
  stream.ExchangeText(Waehrung, 4);
  stream.ExchangeInt(Auszugsnummer);
  stream.ExchangeFlags1(Haben);
  stream.ExchangeByteInt(Markierung);
  // Keeps a loaded value in 0..255, so the filter shifts a non-negative number when it tests a
  // mark.
  if (!stream.IsStoring()) Markierung &= 0xFF;
  // The fields end at byte 394, and 394 + 102 gives kSize, 496; a new field must take its bytes
  // from this run.
  ExchangeReserved(stream, 102);
}

int CUmsatz::IsSame(const CUmsatz& other) const {
  if (Typ != other.Typ) return 0;
  if (Typ == kBalance) return Saldo == other.Saldo && Datum.Equals(other.Datum) ? 1 : 0;
  if (Typ != kLine) return 1;
  return Betrag == other.Betrag && Datum.Equals(other.Datum) && Kontonummer == other.Kontonummer &&
                 Blz == other.Blz && Verwendungszweck == other.Verwendungszweck &&
                 Auftraggeber == other.Auftraggeber && Haben == other.Haben
             ? 1
             : 0;
}

int CUmsatz::FindNext(const CUmsatzFilter& filter) {
  // A rejected line has already overwritten this object.
  while (ReadNext(nullptr, 0)) {
    if (filter.Match(*this)) return 1;
  }
  return 0;
}
