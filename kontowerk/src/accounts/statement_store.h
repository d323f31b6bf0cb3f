// Storing downloaded or imported statement entries in "umsatz.dat" without
// repeating lines that are already there.
#pragma once

class CKonto;
struct CMt940Entry;

// Turns the statement lines among the entries into CUmsatz records (numbered
// with the account's Nummer when an account is given) and appends those not yet
// stored. Balance entries are not stored. new_count receives the number of
// records actually written. Returns 1, or 0 when the stored lines could not be
// read for the comparison or a line could not be written.
int StoreStatementEntries(const CMt940Entry* entries, int count, const CKonto* konto, int& new_count);
