// Payment-type texts and pictures, and the payment-file character check.
#include "data/zahlart.h"

#include <algorithm>

#include "res/strings.h"

namespace {

constexpr int kImages[kZahlartCount] = {16, 21, 22, 24, 27, 23, 23, 16, 16};
constexpr int kOtherImage = 16;

bool IsValid(int zahlart) { return zahlart >= 0 && zahlart < kZahlartCount; }

bool IsDtausChar(unsigned char c) { return (c >= 32 && c <= 95) || (c >= 97 && c <= 123) || c == 125; }

}  // namespace

std::string GetZahlartText(int zahlart) {
  return IsValid(zahlart) ? RechnungString(IDS_ZAHLART_FIRST + zahlart) : std::string();
}

int GetZahlartImage(int zahlart) { return IsValid(zahlart) ? kImages[zahlart] : kOtherImage; }

bool IsValidDtausText(const std::string& text) {
  // Every character beyond ASCII arrives as bytes of 0x80 and above: all refused.
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDtausChar(static_cast<unsigned char>(c)); });
}
