// Payment types (0 Bar .. 8 Gutschrift) with their texts and list pictures, and
// the character set that payment files accept.
#pragma once

#include <string>

constexpr int kZahlartCount = 9;

// The name of the payment type; empty for a type outside 0 .. 8.
std::string GetZahlartText(int zahlart);
// The picture index of the payment lists; 16 for a type outside 0 .. 8.
int GetZahlartImage(int zahlart);

// Whether every character lies in the set payment files take: codes 32 .. 95,
// 97 .. 123 and 125. An empty text is valid.
bool IsValidDtausText(const std::string& text);
