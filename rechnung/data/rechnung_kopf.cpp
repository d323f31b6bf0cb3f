// A document read without its lines.
#include "data/rechnung_kopf.h"

#include "core/record_stream.h"

void CRechnungKopf::Serialize(CRecordStream& stream) {
  // Only a read from the record's first byte knows where its fields lie.
  if (stream.IsStoring() || stream.GetPosition() != 0 || stream.GetCapacity() < kStoredSize) {
    CRechnung::Serialize(stream);
    return;
  }
  CNamedRecord::Serialize(stream);
  CRecordStream kopf(0, CRecordStream::kLoad);
  kopf.View(stream.GetBuffer() + kKopfOffset, kStoredSize - kKopfOffset, CRecordStream::kLoad);
  SerializeKopf(kopf);
}
