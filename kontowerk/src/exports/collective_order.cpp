// Payment-file header, reference texts and the bank's list of rejected items.
#include "exports/collective_order.h"

#include <cctype>

#include "core/dtaus_datei.h"
#include "hbci/hbci_konto.h"
#include "platform/codec.h"

// Prepares the data of a collective order and decodes the bank's list of rejected items, keeping
// no state between calls. The header begins with a reset, so callers set it before they add items.
// Text lengths are measured in Windows-1252, where an umlaut is one byte, and the results return
// to UTF-8.
void SetOrderHeader(CDtausDatei& file, const CHbciKonto& own, const std::string& text_key) {
  file.Reset();
  file.Datum = CDatum::Today();
  file.SetCurrency("EUR");
  file.SetTextKey(text_key);
  file.Konto.SetBlz(own.bankleitzahl);
  file.Konto.SetKto(own.kontonummer);
  file.Konto.Inhaber = plat::FromCp1252(plat::ToCp1252Cut(own.inhaber, 29));
}

std::string JoinPurpose(const std::string& line1, const std::string& line2) {
  const std::string a = plat::ToCp1252(line1);
  const std::string b = plat::ToCp1252(line2);
  std::string joined = a;
  // Lines of 20 and 27 characters give 48 with the blank; 30 and 25 are joined directly and lose
  // the last 7.
  if (a.size() + b.size() < 49 && !b.empty()) joined += ' ';
  joined += b;
  return plat::FromCp1252(joined.substr(0, 48));
}

bool ParseRejectedItems(const std::string& text, int count, std::vector<bool>* rejected) {
  std::vector<bool> marks(static_cast<std::size_t>(count > 0 ? count : 0), false);
  bool any = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ',' || c == ';' || c == ':' || c == ' ') {
      ++i;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    long number = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      number = number * 10 + (text[i] - '0');
      // Tested after each digit, so a long run of digits stops before it can overflow: with count
      // 12, "123" fails at its third digit.
      if (number > count) return false;
    }
    if (number < 1) return false;
    marks[static_cast<std::size_t>(number - 1)] = true;
    any = true;
  }
  if (!any) return false;
  *rejected = std::move(marks);
  return true;
}
