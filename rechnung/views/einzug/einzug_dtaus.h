// The payment file of the pending direct-debit orders: one debit per order in
// the DTAUS writer, the own account as originator, text key "05", euro.
#pragma once

#include <vector>

#include "core/bank_konto.h"
#include "data/ls_einzug.h"

class CDtausDatei;

// The orders in use, in file order (each with its slot in Dnr).
std::vector<CLsEinzug> PendingLsEinzuege();

// Fills the file: per order the amount in euros rounded to cents, purpose line 1
// directly followed by line 2 (at most 48 characters), the payer's bank code,
// account number and holder (at most 29); the own account (holder at most 29),
// today as date. 0 when an order cannot be added.
int BuildDtausDatei(const std::vector<CLsEinzug>& orders, const CBankKonto& eigene, CDtausDatei& file);
