// The text variables of dunning letters and mail texts, filled from a document
// and its customer.
#include <string>

#include "core/money.h"
#include "data/adresse.h"
#include "data/rechnung.h"
#include "data/settings_rechnung.h"
#include "output/document_number.h"
#include "res/strings.h"

namespace {

// Fills the placeholders of a letter or mail text with the figures of a document and its customer.
// ReplaceTextVariables first computes all values, then replaces one placeholder after another in
// the caller's string. Placeholder names and salutation patterns come from the string table, and
// Format1 puts the surname into the pattern at its first "%s".
std::string Format1(int id, const std::string& value) {
  const std::string pattern = RechnungString(id);
  const std::size_t at = pattern.find("%s");
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + value + pattern.substr(at + 2);
}

// "Max Muster" gives "Muster"; a name without a blank is returned whole, and one ending in a blank
// gives an empty string.
std::string LastWord(const std::string& name) {
  const std::size_t blank = name.find_last_of(' ');
  return blank == std::string::npos ? name : name.substr(blank + 1);
}

std::string Salutation(const CAdresse& kunde) {
  // A filled Name2 takes precedence together with its own code Anrede2, so name and form of
  // address come from the same pair.
  const bool contact = !kunde.Name2.empty();
  const int code = contact ? kunde.Anrede2 : kunde.Anrede;
  const std::string& name = contact ? kunde.Name2 : kunde.GetName();
  if (code >= CAdresse::kFirma || code < 0) return RechnungString(IDS_ANREDE_DAMEN_HERREN);
  return Format1(code == CAdresse::kFrau ? IDS_ANREDE_FRAU : IDS_ANREDE_HERR, LastWord(name));
}

std::string DateText(const CDatum& d) { return d.IsSet() ? d.Format() : std::string(); }

// Replaces every occurrence; text inserted is not searched again.
void ReplaceAll(std::string& text, const std::string& name, const std::string& value) {
  // The search resumes behind the inserted value, so a value containing the name cannot loop. The
  // name must not be empty, as it would match at every position.
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
    text.replace(at, name.size(), value);
}

}  // namespace

int CRechnung::ReplaceTextVariables(std::string& text, const CAdresse& kunde, const CDatum& basis) {
  CDatum frist = basis;
  frist.AddDays(CRechnungSettings().Get(settings::kFrist));
  const std::int32_t offen = GetOffen();
  // The order must follow the string numbers from IDS_TEXTVARIABLE_FIRST on, since the loop pairs
  // both by index. Fee and open amount are added in 64 bits.
  const std::string values[] = {
      DateText(Date),
      FormatCents(offen),
      DateText(frist),
      DocumentNumberText(*this),
      FormatCents(Mahngeb),
      FormatCents(std::int64_t{Mahngeb} + offen),
      Salutation(kunde),
      kunde.Kundennummer,
  };
  for (int k = 0; k < 8; ++k) {
    // An empty value, such as an unset date, leaves its placeholder standing in the text.
    if (!values[k].empty()) ReplaceAll(text, RechnungString(IDS_TEXTVARIABLE_FIRST + k), values[k]);
  }
  return 1;
}
