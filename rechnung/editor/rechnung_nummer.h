// Document numbers: whether a number is taken, the number check of a new
// document at OK, and the append of a new document that checks its number again
// while no other running copy can append.
#pragma once

#include <cstdint>

class CRechnung;

// Whether a document in use other than self (compared by slot when self is
// stored) that is not a quote carries the number.
bool IsRechnungsnummerVergeben(std::int32_t nummer, const CRechnung& self);

// The making of a new document that the caller appends once the editor
// returned: while one lives, the number check at the editor's OK keeps the guard
// of "rechnung.dat" held for the append (NeueRechnungsnummerFrei). Ending, it
// lets go of a hold that no append ended. One at a time.
class CNeueRechnung {
 public:
  CNeueRechnung();
  ~CNeueRechnung();
  CNeueRechnung(const CNeueRechnung&) = delete;
  CNeueRechnung& operator=(const CNeueRechnung&) = delete;
};

// The number check of a new document at the editor's OK: whether its number is
// free, as IsRechnungsnummerVergeben tells. While a CNeueRechnung lives, the
// guard of "rechnung.dat" is held afterwards either way (when it could be
// taken), until AppendNeueRechnung appends the document or LoeseNeueRechnung
// lets it go, so that the check's read of the file also gives the append its
// slot and numbers and a number found free stays free. The caller shows no
// message while the guard is held.
bool NeueRechnungsnummerFrei(const CRechnung& rechnung);
// Lets go of the hold that NeueRechnungsnummerFrei left; nothing when none is.
void LoeseNeueRechnung();

// Appends a new document that the editor confirmed. Under the guard of
// "rechnung.dat" the number is checked again, unless the editor's OK found it
// free under the hold still held and the file is as it was then: one that
// another copy took in the meantime is replaced by the next free number, "rnr"
// follows it, and message 154 tells the user once the file is free again. The
// hold of the OK ends here. 1 when appended.
int AppendNeueRechnung(CRechnung& rechnung);
