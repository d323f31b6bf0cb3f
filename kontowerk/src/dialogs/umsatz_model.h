// What the statement view shows without its window: the header, the rows of
// one account's statement lines in a period with the opening and closing
// balance rows, and the title of its print.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/datum.h"

struct UmsatzRow {
  std::string datum;
  std::string text;
  std::string betrag;
  std::intptr_t slot = -1;  // the line's slot in "umsatz.dat"; -1 for balance and separator rows
};

class CUmsatzModel {
 public:
  // The header's rich text with designation, account number, bank code and period.
  std::string Header() const;
  // Reads the account's lines of the period: balance rows, separators and the
  // lines sorted by date between them.
  void Fill();
  std::string PrintTitle() const;

  std::string Name;
  std::string Blz;
  std::string Kontonummer;
  CDatum Von;
  CDatum Bis;

  std::vector<UmsatzRow> rows;
  std::int32_t anfangssaldo = 0;
  std::int32_t endsaldo = 0;
};
