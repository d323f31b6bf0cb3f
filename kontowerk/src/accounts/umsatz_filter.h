// CUmsatzFilter: which statement lines a list or a duplicate check looks at.
#pragma once

#include <string>

#include "core/datum.h"

class CUmsatz;

class CUmsatzFilter {
 public:
  // 1 when the line passes every condition.
  int Match(const CUmsatz& line) const;

  int Typ = 0;          // > 0: only lines of that Typ
  CDatum Von;           // first day, included; unset = open
  CDatum Bis;           // last day, included; unset = open
  std::string Kontonummer;  // empty = any; leading zeros and blanks do not count
  std::string Blz;          // empty = any, else exactly equal
  int Markierung = -1;  // i >= 0 excludes lines whose mark i is set
};
