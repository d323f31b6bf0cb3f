// The customer searches of the address view without widgets: by name or number
// (the search dialog's typed text) and by free text with the document-number
// fallback (the result list of the free search).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct KundenTreffer {
  std::string text;    // "Name (Kundennummer)" in the result list, the name in the name list
  std::int32_t nummer;  // record number of the customer
};

// Every customer in use, by name (the search dialog's list, sorted without regard to case).
std::vector<KundenTreffer> KundenNamen();
// The first customer whose Kundennummer or name equals the text without regard
// to case; -1 for an empty text or when none does.
std::int32_t FindKundeByText(const std::string& text);
// Every customer whose fields hold the term, sorted; when none does and the term
// reads as a number above 0, the customer of the first document of that number.
std::vector<KundenTreffer> FreieSuche(const std::string& term);
