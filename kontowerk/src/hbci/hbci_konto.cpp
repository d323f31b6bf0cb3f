// Account and payment checks.
#include "hbci/hbci_konto.h"

#include <charconv>

#include "platform/codec.h"

namespace {

// Checks accounts and payments on their form alone, and writes amounts as HBCI values. Empty text
// passes this test, so a caller that needs digits must also check the length, as the bank code
// check does.
bool AllDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool IsBankCode(const std::string& text) { return text.size() == 8 && AllDigits(text); }
bool IsAccount(const std::string& text) { return text.size() <= 10 && AllDigits(text); }
std::size_t Chars(const std::string& text) { return plat::CharCount(text); }

}  // namespace

bool CHbciKonto::IsValid() const {
  return IsBankCode(bankleitzahl) && IsAccount(kontonummer) && Chars(kunden_id) <= 32 &&
         Chars(benutzerkennung) <= 32 && Chars(pin) >= 5 && Chars(inhaber) <= 27;
}

bool CHbciKonto::IsValidRecipient() const {
  return IsBankCode(bankleitzahl) && IsAccount(kontonummer) && Chars(inhaber) >= 1 && Chars(inhaber) <= 27;
}

// A fresh payment does not pass IsValid, since its amount is 0.
void CHbciZahlung::Init() {
  verwendung1.clear();
  verwendung2.clear();
  betrag = 0;
  status = 0;
  status_text.clear();
  tan.clear();
  textschluessel = "05";
}

bool CHbciZahlung::IsValid() const {
  std::size_t line1 = Chars(verwendung1);
  return line1 >= 1 && line1 <= 27 && Chars(verwendung2) <= 27 && betrag > 0 && Chars(tan) >= 6 &&
         (textschluessel == "04" || textschluessel == "05" || textschluessel == "51");
}

std::string CHbciZahlung::GetBetragText() const {
  // The digits of the magnitude; a sign goes in front of the whole text.
  const std::int64_t magnitude = betrag < 0 ? -std::int64_t{betrag} : std::int64_t{betrag};
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
  std::string digits(buf, res.ptr);
  // Three digits leave one in front of the comma: 5 becomes "005", then "0,05".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  // The zeros dropped next are cents only, because the comma stops the loop: 1000 cents become
  // "10,00", then "10,". An amount of 0 ends as "0,".
  digits.insert(digits.size() - 2, ",");
  while (digits.back() == '0') digits.pop_back();
  return betrag < 0 ? "-" + digits : digits;
}
