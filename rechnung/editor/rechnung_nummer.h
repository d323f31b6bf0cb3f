// Document numbers: whether a number is taken, and the append of a new document
// that checks its number again while no other running copy can append.
#pragma once

#include <cstdint>

class CRechnung;

// Whether a document in use other than self (compared by slot when self is
// stored) that is not a quote carries the number.
bool IsRechnungsnummerVergeben(std::int32_t nummer, const CRechnung& self);

// Appends a new document that the editor confirmed. Under the guard of
// "rechnung.dat" the number is checked again: one that another copy took in the
// meantime is replaced by the next free number, "rnr" follows it, and message 154
// tells the user once the file is free again. 1 when appended.
int AppendNeueRechnung(CRechnung& rechnung);
