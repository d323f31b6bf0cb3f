// The conditions of a statement-line selection.
#include "accounts/umsatz_filter.h"

#include "accounts/account_number.h"
#include "accounts/umsatz.h"

// Tests one line against conditions that must all hold; a condition left unset is skipped.
int CUmsatzFilter::Match(const CUmsatz& line) const {
  if (Typ > 0 && line.Typ != Typ) return 0;
  // An undated line fails once a first day is set.
  if (Von.IsSet() && (!line.Datum.IsSet() || line.Datum.IsBefore(Von))) return 0;
  if (Bis.IsSet() && line.Datum.IsAfter(Bis)) return 0;
  if (!Kontonummer.empty() && !SameAccountNumber(Kontonummer, line.Kontonummer)) return 0;
  if (!Blz.empty() && Blz != line.Blz) return 0;
  // Mark 3 with line value 8: (8 >> 3) & 1 is 1, so the line is rejected.
  if (Markierung >= 0 && Markierung < 8 && ((line.Markierung >> Markierung) & 1)) return 0;
  return 1;
}
