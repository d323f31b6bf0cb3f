// HBCI return codes.
#include "hbci/return_code.h"

#include <cstdio>

#include "core/message_sink.h"

namespace {

// Splits a bank's four-digit answer into numbers and puts them back together for display. Parse
// accepts ASCII digits only, so the subtractions of '0' stay within 0 to 9.
bool IsFourDigits(std::string_view code) {
  if (code.size() != 4) return false;
  for (char c : code) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

int CHbciReturnCode::Parse(std::string_view code, std::string_view message) {
  if (!IsFourDigits(code)) {
    // A malformed code is stored as class 9, so callers that look only at the class treat it as an
    // error.
    klass = 9;
    group = 0;
    detail = 0;
    text = "Kein Rückmeldungscode vorhanden.";
    return 0;
  }
  klass = code[0] - '0';
  group = code[1] - '0';
  // For example "9215" gives class 9, group 2 and detail 15.
  detail = (code[2] - '0') * 10 + (code[3] - '0');
  text = message;
  return 1;
}

void CHbciReturnCode::Show() const {
  char number[8];
  // %02d restores the leading zero: detail 5 prints as "05".
  std::snprintf(number, sizeof number, "%d%d%02d", klass, group, detail);
  ShowStandardMessage(
      "Es ist ein Fehler aufgetreten, die Bank hat folgende Meldung zurückgegeben:\n\nFehlernummer: " +
          std::string(number) + "\nMeldung: " + text,
      plat::kMbOk | plat::kMbIconError);
}
