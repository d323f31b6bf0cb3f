// The DTAUS payment item and its purpose text.
#include "core/dtaus_posten.h"

#include "core/record_stream.h"
#include "platform/codec.h"

// Resets, serializes and describes one payment item; the order of the Exchange calls in Serialize
// fixes the field order of the stored record.
void CDtausPosten::Init() {
  CNumberedRecord::Init();
  Konto.Init();
  Belegart = 0;
  Kennziffer = 0;
  Betrag = 0;
  Text.clear();
}

void CDtausPosten::Serialize(CRecordStream& stream) {
  CNumberedRecord::Serialize(stream);
  Konto.Serialize(stream);
  stream.ExchangeByteInt(Belegart);
  stream.ExchangeByteInt(Kennziffer);
  stream.ExchangeCents(Betrag);
  stream.ExchangeText(Text, kTextSize);
}

std::string CDtausPosten::BuildReference() const {
  static constexpr char kLetters[] = "AKVBTXP";
  // Keeps the index into kLetters within 0 to 6; other values return the text without a prefix.
  if (Belegart < 1 || Belegart > 7) return Text;
  std::string ref = "AP";
  ref += kLetters[Belegart - 1];
  // Belegart 2, Kennziffer 3, Nummer 45 and the text "Miete" give "APK345 Miete".
  ref += std::to_string(Kennziffer) + std::to_string(Nummer < 0 ? 0 : Nummer) + " " + Text;
  return plat::CutChars(ref, kReferenceChars);
}
